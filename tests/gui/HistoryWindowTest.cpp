// The history window over the conversation window, with a real session.

#include "ConversationDisplay.h"
#include "Form1.h"
#include "GuiTestSupport.h"
#include "HistoryDialogs.h"
#include "HistoryWindow.h"
#include "QtDialogs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <memory>

namespace rixam::gui {
namespace {

using test::child;

// A conversation window whose boxes go into the history, as the program's do.
struct Setup {
    // The members are made in this order and destroyed in reverse, and several hold references to
    // earlier ones: the dialogs to the boxes and the history, the context to the session, the
    // shell and the speech. Keep a member below whatever it refers to.
    rixam::test::TempDir dir;
    // The history stamps its lines with this clock, so a test can expect a fixed time such as
    // 09:15:30.
    rixam::test::FixedClock clock;
    presentation::ConversationHistory history{clock};
    rixam::test::RecordingDialogs boxes;
    // The session and the window ask through this wrapper, which passes a box on to `boxes` and
    // notes it in the history. Tests script their answers in `boxes`.
    presentation::HistoryDialogs dialogs{boxes, history};
    rixam::test::ScriptedRandom random;
    test::RecordingShell shell;
    speech::Voice speech;
    Session session{{dir.path(), {}, std::make_unique<rixam::test::ScriptedRandom>(),
                     std::make_unique<rixam::test::FixedClock>()},
                    dialogs};
    GuiContext context{session, dialogs, shell, speech, random};
    // A pointer, because the form may be made only after the constructor body has completed the
    // context and the profile.
    std::unique_ptr<Form1> form;
    // How often the history reported that it was finished; the tests expect one report for a
    // conversation, however it ends.
    int finished = 0;

    Setup()
    {
        // This must come before the form is made. A form made while the pointer is null keeps a
        // history of its own, and nothing it says would reach `history`.
        context.history = &history;
        history.setFinishedHandler([this](const presentation::ConversationHistory&) { ++finished; });
        // The name becomes the speaker in the transcript: a line sent is listed as "ANNE: " and
        // its text.
        session.conversation().profile.name = "ANNE";
        session.conversation().profile.sex = "F";
        form = std::make_unique<Form1>(context);
        form->open(presentation::OpeningStep::GreetNewPerson);
        form->show();
        // Shortcuts such as Ctrl+H depend on the active window, so the tests start once the form
        // has become active. A failure here leaves only the constructor; the test body still runs.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    QLineEdit* input() const { return &child<QLineEdit>(*form, "Text1"); }
    void send(const QString& line)
    {
        // The box keeps its text after a turn, so the new line replaces the old one. Typing it
        // instead would add to what was sent before.
        input()->setText(line);
        QTest::keyClick(input(), Qt::Key_Return);
    }
    // Opens the history window by its shortcut, pressed in the input box as a user would. It
    // returns null when no window came up, so callers check the pointer before they use it.
    HistoryWindow* open()
    {
        QTest::keyClick(input(), Qt::Key_H, Qt::ControlModifier);
        HistoryWindow* window = historyWindowOf(form.get());
        if (window != nullptr) {
            (void)QTest::qWaitForWindowExposed(window);
        }
        return window;
    }
    // The transcript as one string, with line breaks between the lines and none after the last.
    // That is the form toPlainText() gives, so the two can be compared directly.
    QString allLines() const
    {
        QStringList lines;
        for (const auto& line : history.lines()) {
            lines << toQString(line);
        }
        return lines.join('\n');
    }
};

QPlainTextEdit* textOf(const HistoryWindow& window)
{
    return &child<QPlainTextEdit>(window, "HistoryText");
}

}  // namespace

// The class is declared in this source file, so its meta-object code has to be included at the
// end, after the class is complete.
class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensByItsKeyAndTheDisplaysMenuAndLeavesTheConversationAlone();
    void showsTheWholeConversationAndFollowsIt();
    void findsNextAndPreviousAndHighlightsTheMatch();
    void copiesAndSavesAsTextOrHtml();
    void holdsBothSidesOfTheDemo();
    void aScreenReaderReadsIt();
    void theWindowsOwnHistoryOutlivesItsHistoryWindow();
};

void HistoryWindowTest::opensByItsKeyAndTheDisplaysMenuAndLeavesTheConversationAlone()
{
    Setup s;
    // Counted before the history window exists. That window becomes a child of the form, so the
    // later check takes out its widgets and the window itself: with 10 controls before and 7 in
    // the history window, the form finds 18, and 18 - 7 - 1 is 10 again.
    const QList<QWidget*> controls = s.form->findChildren<QWidget*>();
    s.send("HELLO THERE");
    auto& display = child<ConversationDisplay>(*s.form, "Picture1");
    const QStringList reply = display.lines();

    // The display's context menu has the entry, with its key.
    QCOMPARE(display.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(display.actions().size(), 1);
    QCOMPARE(display.actions().first()->text(), QString("History..."));
    QCOMPARE(display.actions().first()->shortcut(), QKeySequence("Ctrl+H"));

    HistoryWindow* window = s.open();
    QVERIFY(window != nullptr);
    // The history window is a child of the form in ownership, yet it must be a window of its own
    // on the screen.
    QVERIFY(window->isVisible() && window->isWindow());
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The conversation is not left: its display, input and counts stay.
    QCOMPARE(display.lines(), reply);
    QCOMPARE(s.input()->text(), QString("HELLO THERE"));
    // The conversation window gained no control of its own.
    QCOMPARE(s.form->findChildren<QWidget*>().size() - window->findChildren<QWidget*>().size() - 1, controls.size());

    // The same window again, from the menu entry; hidden with the conversation.
    window->close();
    display.actions().first()->trigger();
    // The same pointer shows that closing only hid the window. Were it deleted on close, `window`
    // would dangle here and in the checks that follow.
    QCOMPARE(historyWindowOf(s.form.get()), window);
    QVERIFY(window->isVisible());
    // Queued before the click, since a scripted box takes its answer while the click is still
    // being handled.
    s.boxes.choices = {Answer::No};
    QTest::mouseClick(&child<QPushButton>(*s.form, "Command2"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // Leaving the conversation must hide the history window and finish the history exactly once.
    QCOMPARE(s.finished, 1);
}

void HistoryWindowTest::showsTheWholeConversationAndFollowsIt()
{
    Setup s;
    s.send("HELLO THERE");
    HistoryWindow* window = s.open();
    QVERIFY(window != nullptr);
    QPlainTextEdit* text = textOf(*window);
    QCOMPARE(text->toPlainText(), s.allLines());
    // A line of the transcript has the time, two spaces, the speaker, a colon and the words.
    QVERIFY(text->toPlainText().contains("09:15:30  ANNE: HELLO THERE"));

    // Live: a turn and a box while the window is open.
    s.send("I LIKE CATS");
    // The click on the label brings a message box, and the box must appear as the last line under
    // its title in brackets.
    QTest::mouseClick(&child<QLabel>(*s.form, "Label1"), Qt::LeftButton);
    QCOMPARE(text->toPlainText(), s.allLines());
    QVERIFY(text->toPlainText().endsWith("[RIXAM III] Yes that's my name"));
    QVERIFY(text->toPlainText().contains("ANNE: I LIKE CATS"));

    // A turn that ends the program is in the history, which is finished.
    for (int i = 0; i < 4; ++i) {
        // By the fourth of these the program must have asked to quit. The counter is compared with
        // one afterwards, so a history finished again by a later turn would fail the test.
        s.send("I HATE YOU");
    }
    QCOMPARE(s.shell.calls.last(), QString("quit"));
    QCOMPARE(s.finished, 1);
    QVERIFY(s.history.lines().back().find("GOOD BYE!") != std::string::npos);
}

void HistoryWindowTest::findsNextAndPreviousAndHighlightsTheMatch()
{
    Setup s;
    s.send("ONE CAT");
    s.send("TWO CATS");
    HistoryWindow* window = s.open();
    QVERIFY(window != nullptr);
    auto& find = child<QLineEdit>(*window, "HistoryFind");
    QPlainTextEdit* text = textOf(*window);
    // Gives the highlighted text only when there is exactly one highlight. None, or an old one
    // left beside the new, gives an empty string and fails the comparison.
    const auto highlighted = [text] {
        const auto selections = text->extraSelections();
        return selections.size() == 1 ? selections.first().cursor.selectedText() : QString();
    };
    // Relies on the search moving the text cursor to the match; the block around the cursor is
    // then the transcript line that was found.
    const auto lineOfMatch = [text] { return text->textCursor().block().text(); };

    // Only the lines sent have the name and a colon.
    QTest::keyClicks(&find, "anne: ");
    QTest::keyClick(&find, Qt::Key_Return);
    // The search text was typed in lower case, so the search ignores case, and the highlight shows
    // the transcript's own spelling.
    QCOMPARE(highlighted(), QString("ANNE: "));
    QVERIFY(lineOfMatch().endsWith("ANNE: ONE CAT"));
    QTest::mouseClick(&child<QPushButton>(*window, "HistoryNext"), Qt::LeftButton);
    QVERIFY(lineOfMatch().endsWith("ANNE: TWO CATS"));
    QTest::mouseClick(&child<QPushButton>(*window, "HistoryPrevious"), Qt::LeftButton);
    QVERIFY(lineOfMatch().endsWith("ANNE: ONE CAT"));
    QTest::keyClick(&find, Qt::Key_Return, Qt::ShiftModifier);  // round past the start
    QVERIFY(lineOfMatch().endsWith("ANNE: TWO CATS"));

    find.setText("ZEBRA");
    QTest::keyClick(&find, Qt::Key_Return);
    // A search that finds nothing must also remove the highlight of the match before it.
    QVERIFY(text->extraSelections().isEmpty());
    QCOMPARE(child<QLabel>(*window, "HistoryStatus").text(), QString("Not found"));
}

void HistoryWindowTest::copiesAndSavesAsTextOrHtml()
{
    Setup s;
    // The line holds the characters that HTML has to escape. The text file must keep them as they
    // are, the HTML file must not.
    s.send("<B>FISH & CHIPS</B>");
    HistoryWindow* window = s.open();
    QVERIFY(window != nullptr);
    QTest::mouseClick(&child<QPushButton>(*window, "HistoryCopy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), s.allLines());

    QStringList asked;
    QString answer = toQString((s.dir / "saved.txt").string());
    // Takes the place of the file dialog, which would wait for a user. It captures `answer` by
    // reference, so each later assignment to it sets the file the next save gets.
    window->setFileAsker([&](const QString& filter, const QString& name) {
        asked << filter + "|" + name;
        return answer;
    });
    QTest::mouseClick(&child<QPushButton>(*window, "HistorySaveText"), Qt::LeftButton);
    QCOMPARE(rixam::test::readFile(s.dir / "saved.txt"), s.history.text());
    answer = toQString((s.dir / "saved.html").string());
    QTest::mouseClick(&child<QPushButton>(*window, "HistorySaveHtml"), Qt::LeftButton);
    const std::string html = rixam::test::readFile(s.dir / "saved.html");
    QCOMPARE(html, s.history.html());
    QVERIFY(html.find("&lt;B&gt;FISH &amp; CHIPS&lt;/B&gt;") != std::string::npos);
    // One question per save, each with the filter and the suggested name of its own format.
    QCOMPARE(asked, (QStringList{"Text (*.txt)|conversation.txt", "HTML (*.html *.htm)|conversation.html"}));
    answer.clear();
    // An empty file name means that the user cancelled, and save() then returns false.
    QVERIFY(!window->save(false));  // cancelled
}

void HistoryWindowTest::holdsBothSidesOfTheDemo()
{
    Setup s;
    // The form was already opened once with a greeting, so the history is not empty at this point.
    // The loop therefore looks only at the last entry.
    s.form->open(presentation::OpeningStep::StartDemo);
    auto& display = child<ConversationDisplay>(*s.form, "Picture1");
    QStringList speakers;
    for (int tick = 0; tick < 3; ++tick) {
        // Fires the timer's signal directly, so a step of the demo does not wait for real time to
        // pass.
        QMetaObject::invokeMethod(&child<QTimer>(*s.form, "Timer1"), "timeout");
        const auto& entry = s.history.entries().back();
        // The lines the display printed last are the last entry's, under the side that said them.
        QCOMPARE(toQString(entry.lines.back()), display.lines().back());
        speakers << toQString(entry.who);
    }
    QCOMPARE(speakers, (QStringList{"RIXAM", "RIXAM", "RIXA"}));  // as the console's demo speaks
    // The demo's turns alone must not finish the history; leaving the demo does.
    QCOMPARE(s.finished, 0);
    QTest::mouseClick(&child<QPushButton>(*s.form, "Command2"), Qt::LeftButton);
    QCOMPARE(s.finished, 1);
}

void HistoryWindowTest::aScreenReaderReadsIt()
{
    Setup s;
    s.send("HELLO THERE");
    HistoryWindow* window = s.open();
    QVERIFY(window != nullptr);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(textOf(*window));
    QCOMPARE(text->text(QAccessible::Name), QString("Conversation history"));
    QVERIFY(text->state().readOnly);
    // Reads the text through the accessibility interface from the first character to the last, so
    // a screen reader gets the whole transcript and not just the visible part.
    QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()), s.allLines());
    for (const char* name : {"HistoryFind", "HistoryNext", "HistoryPrevious", "HistoryCopy", "HistorySaveText",
                             "HistorySaveHtml", "HistoryClose"}) {
        QVERIFY2(!child<QWidget>(*window, name).accessibleName().isEmpty(), name);
    }
    QCOMPARE(window->windowTitle(), QString("RIXAM III - CONVERSATION HISTORY"));
}

// Without the program's history the conversation window keeps its own;
// closing the window with its history window open is safe.
void HistoryWindowTest::theWindowsOwnHistoryOutlivesItsHistoryWindow()
{
    Setup s;
    // The fixture's own form was made with the shared history and keeps running; only the form
    // made next finds a null pointer.
    s.context.history = nullptr;
    auto form = std::make_unique<Form1>(s.context);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->findChild<QAction*>(QStringLiteral("HistoryAction"))->trigger();
    HistoryWindow* window = historyWindowOf(form.get());
    QVERIFY(window != nullptr);
    // This form was only shown, without a call to open(), so the line must have entered its own
    // history while it was made or shown.
    QVERIFY(textOf(*window)->toPlainText().contains("I AM NOT A COMPUTER."));
    // Deletes the form while its history window is still open. The history window is its child and
    // goes with it, so `window` must not be used after this; the test passes if the teardown does
    // not crash.
    form.reset();
}

}  // namespace rixam::gui

// Makes this file a test program of its own, with a main() that creates the QApplication and runs
// the private slots.
QTEST_MAIN(rixam::gui::HistoryWindowTest)
#include "HistoryWindowTest.moc"
