#include "ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

namespace rixam::gui {

ScreenReaderAnnouncer::ScreenReaderAnnouncer(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &ScreenReaderAnnouncer::flush);
    window->installEventFilter(this);
}

void ScreenReaderAnnouncer::announce(const QString& line)
{
    if (line.trimmed().isEmpty()) {
        return;
    }
    m_waiting.append(line);
    m_idle.start();
}

bool ScreenReaderAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate && !m_waiting.isEmpty()) {
        m_idle.start();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenReaderAnnouncer::flush()
{
    if (!m_window->isVisible()) {
        m_waiting.clear();
        return;
    }
    // A box opening over the window takes the reader's focus before it is
    // active: the lines wait for it to close.
    const QWidget* modal = QApplication::activeModalWidget();
    if (QApplication::activeWindow() != m_window->window() || (modal != nullptr && modal != m_window->window())
        || m_waiting.isEmpty()) {
        return;
    }
    const QString text = m_waiting.join(QLatin1Char(' '));
    m_waiting.clear();
    QWidget* focused = m_window->focusWidget();
    QWidget* through = focused != nullptr && focused->isVisible() ? focused : m_window;
    announceThrough(through, text);
    emit announced(text, through);
}

void announceThrough(QWidget* control, const QString& text)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (accessible == nullptr) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(control, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    // This toolkit has no announcements, and the description changes it
    // reports carry no text, so screen readers cannot say them. A change of
    // the focused control's description that carries its text is said at
    // once; a second change puts its real description back, which readers
    // keep as it comes and do not say when it is empty. Both go out on the
    // toolkit's own connection to the accessibility bus, so that they come
    // from the control's application.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        return;
    }
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(accessible));
    for (const QString& description : {text, accessible->text(QAccessible::Description)}) {
        QDBusMessage change =
            QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
        change << QStringLiteral("accessible-description") << 0 << 0
               << QVariant::fromValue(QDBusVariant(description)) << QVariant::fromValue(QVariantMap());
        bus.send(change);
    }
#endif
}

}  // namespace rixam::gui
