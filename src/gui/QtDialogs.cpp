/*
 * Turns the core's dialog requests into Qt's modal boxes and their results back into the core's
 * types. Each request blocks until the user answers, with a NormalPointer on the stack for that
 * time. Text crosses the border as UTF-8 through toQString and toStdString, and a dismissed dialog
 * comes back as an ordinary value: an answer, an empty string or no path.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace rixam::gui {

namespace {

// Restores the normal pointer while a dialog waits for the user.
class NormalPointer {
public:
    NormalPointer() : m_lifted(QGuiApplication::overrideCursor() != nullptr)
    {
        if (m_lifted) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~NormalPointer()
    {
        if (m_lifted) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

private:
    // Qt keeps override cursors on a stack. This remembers whether the constructor pushed the
    // arrow, so that the destructor pops only what this object added.
    bool m_lifted;
};

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    // Icon::None and values outside the enum end here.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

}  // namespace

QString toQString(std::string_view text)
{
    // The length is passed along because a view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStdString(const QString& text)
{
    return text.toUtf8().toStdString();
}

QtDialogs::QtDialogs(QString programTitle, QString fileDirectory)
    : m_programTitle(std::move(programTitle))
    , m_fileDirectory(std::move(fileDirectory))
{
}

QWidget* QtDialogs::parent() const
{
    // Null when no window of the program is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

QString QtDialogs::titleOr(std::string_view title) const
{
    return title.empty() ? m_programTitle : toQString(title);
}

Answer QtDialogs::show(const Message& message)
{
    const NormalPointer pointer;
    QMessageBox box(iconOf(message.icon), titleOr(message.title), toQString(message.text),
                    buttonsOf(message.buttons), parent());
    // Left to itself Qt guesses the format, and text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    // Enter answers Yes. Escape or the close button gives Cancel where there is one and No
    // otherwise, so a dismissed YesNo box returns Answer::No.
    if (message.buttons != Buttons::Ok) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(message.buttons == Buttons::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // An Ok box has a single answer, so it gives Ok however it is closed.
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::string QtDialogs::askText(std::string_view title, std::string_view prompt)
{
    const NormalPointer pointer;
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(parent(), titleOr(title), toQString(prompt), QLineEdit::Normal, {}, &accepted);
    // Cancel and OK on an empty field both return an empty string, so a caller cannot tell them
    // apart.
    return accepted ? toStdString(answer) : std::string{};
}

std::optional<std::filesystem::path> QtDialogs::askFile(const FileRequest& request)
{
    const NormalPointer pointer;
    // Two semicolons separate the filters in Qt; the request's own comes first.
    const QString filter = toQString(request.filterName) + ";;" + QObject::tr("All files (*)");
    const QString chosen = QFileDialog::getOpenFileName(parent(), toQString(request.title), m_fileDirectory, filter);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(toStdString(chosen));
}

}  // namespace rixam::gui
