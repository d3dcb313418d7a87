/*
 * Shows the conversation in a read-only text box and keeps it in step through a listener on the
 * history, which adds new lines at the end or refills the box on a reset. Searching is left to the
 * history: a match comes back as line, column and length and is turned into a text cursor, which
 * relies on each history line being one block of the text. Saving writes what the history itself
 * renders, while copying takes what the box holds. The window belongs to the one it was opened
 * from, is made at the first request and is found again by its object name afterwards.
 */
#include "HistoryWindow.h"

#include "HistoryTexts.h"
#include "QtDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <utility>

namespace rixam::gui {

namespace {

namespace texts = presentation::history;

const QColor kMatchColour(255, 230, 0);

QString joined(const std::vector<std::string>& lines, std::size_t from)
{
    QString text;
    for (auto i = from; i < lines.size(); ++i) {
        if (i > from) {
            text += QLatin1Char('\n');
        }
        text += toQString(lines[i]);
    }
    return text;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QLayout* layout)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    // A screen reader gets the caption without its key mark and dots: "Save as &text..." becomes
    // "Save as text". The caption is copied first because remove() changes the string it is called
    // on.
    made->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    made->setAutoDefault(false);
    layout->addWidget(made);
    return made;
}

// A cancelled dialog gives an empty name, which save() takes as its sign to stop.
QString askFileToSave(QWidget* parent, const QString& filter, const QString& name)
{
    return QFileDialog::getSaveFileName(parent, toQString(texts::kTitle), name, filter);
}

}  // namespace

// The text is filled before the listener is registered, so follow() finds its widgets made and
// only has to deal with later changes. The history is held by reference and must outlive the
// window.
HistoryWindow::HistoryWindow(presentation::ConversationHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_history(history)
    , m_askFile([this](const QString& filter, const QString& name) { return askFileToSave(this, filter, name); })
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(toQString(texts::kTitle));
    setAccessibleName(toQString(texts::kTitle));
    resize(640, 480);

    auto* layout = new QVBoxLayout(this);
    auto* findRow = new QHBoxLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("HistoryFind"));
    m_find->setAccessibleName(toQString(texts::kFindName));
    m_find->setPlaceholderText(toQString(texts::kFindName));
    m_find->setClearButtonEnabled(true);
    // The find box's key presses pass through eventFilter() first, where ENTER becomes a search.
    m_find->installEventFilter(this);
    findRow->addWidget(m_find, 1);
    auto* next = button(this, "HistoryNext", toQString(texts::kNextCaption), findRow);
    auto* previous = button(this, "HistoryPrevious", toQString(texts::kPreviousCaption), findRow);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("HistoryStatus"));
    findRow->addWidget(m_status);
    layout->addLayout(findRow);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("HistoryText"));
    m_text->setAccessibleName(toQString(texts::kTextName));
    m_text->setReadOnly(true);
    // Read-only, but the keyboard moves through it and selects, for copying.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Otherwise the document would keep undo steps for lines that nobody can undo.
    m_text->setUndoRedoEnabled(false);
    m_text->setPlainText(joined(m_history.lines(), 0));
    layout->addWidget(m_text, 1);

    auto* buttons = new QHBoxLayout;
    auto* copyButton = button(this, "HistoryCopy", toQString(texts::kCopyCaption), buttons);
    auto* saveText = button(this, "HistorySaveText", QStringLiteral("Save as &text..."), buttons);
    auto* saveHtml = button(this, "HistorySaveHtml", QStringLiteral("Save as &HTML..."), buttons);
    buttons->addStretch(1);
    auto* close = button(this, "HistoryClose", toQString(texts::kCloseCaption), buttons);
    layout->addLayout(buttons);

    // A changed query makes the old match meaningless: the next search is handed no earlier match,
    // and highlight() without one takes the old mark away.
    connect(m_find, &QLineEdit::textChanged, this, [this] {
        m_match.reset();
        m_status->clear();
        highlight();
    });
    connect(next, &QPushButton::clicked, this, &HistoryWindow::findNext);
    connect(previous, &QPushButton::clicked, this, &HistoryWindow::findPrevious);
    connect(copyButton, &QPushButton::clicked, this, &HistoryWindow::copy);
    connect(saveText, &QPushButton::clicked, this, [this] { save(false); });
    connect(saveHtml, &QPushButton::clicked, this, [this] { save(true); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_listener = m_history.listen([this](const auto& change) { follow(change); });
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
    m_text->moveCursor(QTextCursor::End);
    m_find->setFocus();
}

// The listener holds a pointer to this window, so it must be taken off the history before the
// window is gone.
HistoryWindow::~HistoryWindow()
{
    m_history.unlisten(m_listener);
}

void HistoryWindow::follow(const presentation::ConversationHistory::Change& change)
{
    if (change.reset) {
        m_match.reset();
        m_text->setPlainText(joined(m_history.lines(), 0));
        m_text->moveCursor(QTextCursor::End);
        return;
    }
    // The view stays at the end while it is there, and stays put otherwise.
    QScrollBar* bar = m_text->verticalScrollBar();
    // Both values are read before appending, which raises the maximum. At 40 of 40, growing to 45,
    // the view moves on to 45; at 12 of 40 it is put back to 12.
    const bool atEnd = bar->value() == bar->maximum();
    const int kept = bar->value();
    m_text->appendPlainText(joined(m_history.lines(), change.firstLine));
    bar->setValue(atEnd ? bar->maximum() : kept);
}

// The current match goes in as the place to search on from and is replaced by the result. A miss
// therefore clears the match and its mark, and an empty query shows no "not found" text.
void HistoryWindow::find(bool forward)
{
    const std::string query = toStdString(m_find->text());
    m_match = m_history.find(query, m_match, forward);
    m_status->setText(m_match || query.empty() ? QString() : toQString(presentation::history::kNotFound));
    highlight();
}

void HistoryWindow::highlight()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (m_match) {
        const QTextBlock block = m_text->document()->findBlockByNumber(static_cast<int>(m_match->line));
        QTextCursor cursor(block);
        // Block position plus column gives the start: a block at 120 with column 4 and length 5
        // selects 124 to 129. The second call keeps the anchor, which is what makes it a
        // selection.
        cursor.setPosition(block.position() + static_cast<int>(m_match->column));
        cursor.setPosition(block.position() + static_cast<int>(m_match->column + m_match->length),
                           QTextCursor::KeepAnchor);
        QTextEdit::ExtraSelection selection;
        selection.cursor = cursor;
        selection.format.setBackground(kMatchColour);
        // Set together with the background, so that the match stays readable under a dark colour
        // scheme.
        selection.format.setForeground(Qt::black);
        selections << selection;
        // The match is also the text's selection, which a screen reader reads out.
        m_text->setTextCursor(cursor);
        m_text->ensureCursorVisible();
    }
    // Set without a match too: the empty list is what removes the previous mark.
    m_text->setExtraSelections(selections);
}

// Copies the selection, or the whole text when nothing is selected. After a successful search the
// match is the selection, so the match is what gets copied.
void HistoryWindow::copy()
{
    // Qt separates the lines of a selection with U+2029, which other programs would not take as a
    // line break.
    const QString selected = m_text->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    QApplication::clipboard()->setText(selected.isEmpty() ? m_text->toPlainText() : selected);
}

bool HistoryWindow::save(bool html)
{
    const QString file = html ? m_askFile(QStringLiteral("HTML (*.html *.htm)"), toQString(texts::kHtmlFileName))
                              : m_askFile(QStringLiteral("Text (*.txt)"), toQString(texts::kTextFileName));
    if (file.isEmpty()) {
        return false;
    }
    const std::string bytes = html ? m_history.html() : m_history.text();
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !out.commit()) {
        QMessageBox::warning(this, toQString(texts::kTitle), out.errorString());
        return false;
    }
    return true;
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only noticed here, not consumed; it goes on to the parent as usual.
    if (watched == parent() && event->type() == QEvent::Hide) {
        hide();
    }
    // Shift+ENTER in the find box finds the previous match, ENTER the next.
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find((key->modifiers() & Qt::ShiftModifier) == 0);
            // Consumed, so that the find box does not handle the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys that the focused child did not use. The find keys are matched by the platform's
// own sequences rather than by fixed keys.
void HistoryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::FindNext)) {
        findNext();
    } else if (event->matches(QKeySequence::FindPrevious)) {
        findPrevious();
    } else if (event->matches(QKeySequence::Find)) {
        m_find->setFocus();
        m_find->selectAll();
    } else if (event->key() == Qt::Key_Escape) {
        // Closing only hides the window, which is not set to delete itself. It goes on following
        // the history, and the next opening shows the same window with its search text.
        close();
    } else {
        QWidget::keyPressEvent(event);
    }
}

// One action serves both ways in: added to `window` it carries the shortcut, added to `display` it
// is the context menu's entry. `history` is captured by reference and must outlive `window`.
QAction* addHistoryWindow(QWidget* window, QWidget* display, presentation::ConversationHistory& history)
{
    auto* action = new QAction(toQString(texts::kOpen), window);
    action->setObjectName(QStringLiteral("HistoryAction"));
    action->setShortcut(QKeySequence(toQString(texts::kOpenKey)));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    // With this policy the menu is built from the actions of `display`, in place of any menu of
    // its own.
    display->setContextMenuPolicy(Qt::ActionsContextMenu);
    display->addAction(action);
    QObject::connect(action, &QAction::triggered, window, [window, &history] {
        HistoryWindow* shown = historyWindowOf(window);
        if (shown == nullptr) {
            shown = new HistoryWindow(history, window);
        }
        shown->show();
        shown->raise();
        shown->activateWindow();
    });
    return action;
}

// Relies on the object name set in the constructor. Only direct children count, so a history
// window belonging to some nested widget is not taken for this one.
HistoryWindow* historyWindowOf(const QWidget* window)
{
    return window->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow"), Qt::FindDirectChildrenOnly);
}

}  // namespace rixam::gui
