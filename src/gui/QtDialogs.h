#pragma once

#include "session/Dialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace rixam::gui {

// The dialogs of the desktop program: QMessageBox, QInputDialog and
// QFileDialog, modal over the window that is active. A box without a title
// carries the program's title. While a box is open the busy pointer of a
// turn gives way to the normal one.
class QtDialogs final : public Dialogs {
public:
    QtDialogs(QString programTitle, QString fileDirectory);

    Answer show(const Message& message) override;
    std::string askText(std::string_view title, std::string_view prompt) override;
    std::optional<std::filesystem::path> askFile(const FileRequest& request) override;

private:
    QWidget* parent() const;
    QString titleOr(std::string_view title) const;

    QString m_programTitle;
    QString m_fileDirectory;
};

// Text of the core as a QString, and back.
QString toQString(std::string_view text);
std::string toStdString(const QString& text);

}  // namespace rixam::gui
