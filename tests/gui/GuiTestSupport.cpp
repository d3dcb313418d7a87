/*
 * Checks a window's design one control at a time, driven by a QTest data table. A test's data
 * function declares the columns once and then adds a row for each control; the test itself calls
 * verifyDesign, which fetches the current row and compares it with the live widget.
 */
#include "GuiTestSupport.h"

#include "Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace rixam::gui::test {

namespace {

QString captionOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        return frame->title();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) {
        return box->text();
    }
    // A row for any other kind of widget must carry this exact text as its caption.
    return QStringLiteral("(no caption)");
}

}  // namespace

void addControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("accessibleName");
}

void addControl(const char* name, const char* caption, QRect twips, const char* accessibleName)
{
    // Values must be streamed in the column order declared above; the name also serves as the
    // row's tag.
    QTest::newRow(name) << name << caption << twips << accessibleName;
}

void verifyDesign(const QWidget& window, const QString& title, QSize size)
{
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.minimumSize(), size);
    QCOMPARE(window.maximumSize(), size);

    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, accessibleName);

    const auto* control = window.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(captionOf(*control), caption);
    QCOMPARE(control->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->accessibleName(), accessibleName);
}

}  // namespace rixam::gui::test

