#pragma once

#include "ConversationHistory.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace rixam::gui {

// The conversation's history in a window of its own: the whole conversation
// in a read-only text that scrolls and follows the conversation while it is
// open, a find box with Next and Previous that highlight the match, Copy,
// and Save as text or as HTML through a file dialog.
//
// Object names: HistoryWindow, HistoryText, HistoryFind, HistoryNext,
// HistoryPrevious, HistoryStatus, HistoryCopy, HistorySaveText,
// HistorySaveHtml, HistoryClose.
class HistoryWindow final : public QWidget {
    Q_OBJECT

public:
    // Asks for the file to save into: the dialog's filter and the name
    // offered; an empty name when the dialog was cancelled.
    using FileAsker = std::function<QString(const QString& filter, const QString& name)>;

    HistoryWindow(presentation::ConversationHistory& history, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // Replaces the file dialog, for tests.
    void setFileAsker(FileAsker asker) { m_askFile = std::move(asker); }

    void findNext() { find(true); }
    void findPrevious() { find(false); }
    void copy();
    // Saves the history as plain text (or as HTML); false when cancelled or failed.
    bool save(bool html);

    // The match shown, if any.
    const std::optional<presentation::HistoryMatch>& match() const { return m_match; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow(const presentation::ConversationHistory::Change& change);
    void find(bool forward);
    void highlight();

    presentation::ConversationHistory& m_history;
    int m_listener = -1;
    std::optional<presentation::HistoryMatch> m_match;
    FileAsker m_askFile;

    QPlainTextEdit* m_text = nullptr;
    QLineEdit* m_find = nullptr;
    QLabel* m_status = nullptr;
};

// Gives `window` its way to the history: the key Ctrl+H anywhere in it, and
// the entry "History..." in the context menu of `display`, neither taking
// room from the window. The history window opens over `window` and hides
// with it. Returns the action, which opens the history window.
QAction* addHistoryWindow(QWidget* window, QWidget* display, presentation::ConversationHistory& history);
// The history window `window` opened, if any.
HistoryWindow* historyWindowOf(const QWidget* window);

}  // namespace rixam::gui
