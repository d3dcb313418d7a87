/*
 * Tests the window that edits the knowledge file, as slots of TeachTest. Most tests write a file,
 * load it into the editor, press its buttons by object name, and compare both what the window
 * shows and the bytes left on disk. The editor works on what it loaded: moving about and typing
 * leave the file alone, while accepting a change or deleting rewrites it and goes back to entry 1.
 * Boxes go to scripted dialogs, so an answer has to be queued before the button that asks for it
 * is pressed.
 */
#include "TeachTest.h"

#include "EDITKNOW.h"
#include "QtDialogs.h"
#include "ScreenReader.h"
#include "Twips.h"

#include "knowledge/KnowledgeEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <vector>

using rixam::gui::EDITKNOW;
using rixam::gui::ScreenReaderAnnouncer;
using rixam::gui::Twips;
using rixam::gui::test::child;
using rixam::gui::test::GuiFixture;
using rixam::gui::test::whenModal;

namespace {

namespace knowledge = rixam::knowledge;

// One string per entry: the flag, the trigger and the reply, each ended by CR LF. The tests put
// their expected files together from the same pieces, so an entry that should be unchanged is
// compared byte for byte.
const std::string kEntry1 = "False\r\nHOW ARE YOU\r\nFINE\r\n";
const std::string kEntry2 = "False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD\r\n";
const std::string kEntry3 = "True\r\nDOG\r\nI LIKE DOGS\r\n";
const std::string kThreeEntries = kEntry1 + kEntry2 + kEntry3;

// The knowledge file `file`, and an editor on it; open() loads it and
// shows it as exec() would.
struct EditorOn : GuiFixture {
    // The window is already made when this body runs, since members are initialised first. That is
    // in order because the editor reads the file only in load(), which open() calls.
    explicit EditorOn(const std::string& file) { teachFile(file); }

    // Returns false without showing the window when there is nothing to edit, so a test must check
    // it before it goes on.
    bool open()
    {
        if (!window.load()) {
            return false;
        }
        window.show();
        return true;
    }
    void click(const char* button) { child<QPushButton>(window, button).click(); }
    QLineEdit& trigger() { return child<QLineEdit>(window, "Text1"); }
    QLineEdit& reply() { return child<QLineEdit>(window, "Text2"); }
    QRadioButton& phrase() { return child<QRadioButton>(window, "OPPHRA"); }
    QRadioButton& sentence() { return child<QRadioButton>(window, "OPSENT"); }
    QString number() { return child<QLabel>(window, "Label4").text(); }

    EDITKNOW window{context};
    // Declared after the window it listens to, so it is made after the window and destroyed before
    // it.
    QSignalSpy beeps{&window, &EDITKNOW::beeped};
};

// Copies a message constant into a std::string, the type the recorded messages are compared as.
std::string message(std::string_view text)
{
    return std::string(text);
}

}  // namespace

void TeachTest::editorControlsFollowTheDesign_data()
{
    using rixam::gui::test::addControl;
    rixam::gui::test::addControlColumns();
    addControl("Label1", "User Types: ", {315, 270, 960, 255}, "User Types:");
    // A text box has no caption of its own; its accessible name is that of the label beside it,
    // without the colon.
    addControl("Text1", "", {1395, 270, 5595, 285}, "User Types");
    addControl("Label2", "Rix responds: ", {180, 675, 1125, 255}, "Rix responds:");
    addControl("Text2", "", {1395, 675, 5595, 285}, "Rix responds");
    addControl("SSFrame1", "Type of Sentence", {1395, 1170, 1860, 1140}, "Type of Sentence");
    addControl("OPPHRA", "PHRASE", {315, 360, 1050, 195}, "PHRASE");
    addControl("OPSENT", "SENTENCE", {315, 720, 1275, 195}, "SENTENCE");
    addControl("Label3", "ENTRY:", {315, 1575, 1005, 195}, "ENTRY:");
    // The caption is empty because the design is checked before a file is loaded. Once an entry is
    // shown, the accessible name carries its number too, as in "ENTRY: 2".
    addControl("Label4", "", {315, 1800, 1005, 195}, "ENTRY:");
    addControl("Command5", "Accept Entry", {4500, 1575, 1185, 375}, "Accept Entry");
    addControl("Command4", "Delete Entry", {4500, 1125, 1200, 375}, "Delete Entry");
    addControl("Command6", "Delete ALL", {5760, 1125, 1230, 375}, "Delete ALL");
    addControl("Label5", "NOTE: You must click \"Accept Entry\" to save a change", {4500, 2025, 2535, 375},
               "NOTE: You must click \"Accept Entry\" to save a change");
    addControl("Command1", "<-Previous", {720, 2520, 1230, 375}, "<-Previous");
    addControl("Command2", "Next->", {2205, 2520, 1230, 375}, "Next->");
    addControl("Command3", "Finish", {3690, 2520, 1230, 375}, "Finish");
    addControl("SSCommand6", "HELP!!!!!", {5175, 2520, 1185, 375}, "HELP!!!!!");
}

void TeachTest::editorControlsFollowTheDesign()
{
    // The editor is neither loaded nor taught anything, so the captions are the ones it was made
    // with. The test runs once for each row of the table above.
    GuiFixture fixture;
    EDITKNOW editor(fixture.context);
    rixam::gui::test::verifyDesign(editor, QStringLiteral("EDIT RIX'S KNOWLEDGE FILE"), Twips::size(7185, 3000));
}

void TeachTest::loadShowsTheFirstEntry_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("phrase");

    QTest::newRow("a phrase") << QByteArray("True") << true;
    QTest::newRow("a sentence") << QByteArray("False") << false;
}

void TeachTest::loadShowsTheFirstEntry()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, phrase);

    // The second entry makes "1" a real check, as there is another entry the editor could have
    // shown. The lower case trigger shows that the box gets the text as stored.
    const std::string file = flag.toStdString() + "\r\nhello there\r\nHI\r\n" + kEntry3;
    EditorOn editor(file);
    QVERIFY(editor.open());

    QCOMPARE(editor.trigger().text(), QStringLiteral("hello there"));
    QCOMPARE(editor.reply().text(), QStringLiteral("HI"));
    QCOMPARE(editor.phrase().isChecked(), phrase);
    // The two radio buttons exclude each other, so for True the first is checked and the second is
    // not, and for False the other way round.
    QCOMPARE(editor.sentence().isChecked(), !phrase);
    QCOMPARE(editor.number(), QStringLiteral("1"));
    QVERIFY(editor.dialogs.messages.empty());
}

void TeachTest::aFileWithoutAWholeEntryClosesTheEditor()
{
    GuiFixture fixture;
    // Two lines of the three an entry needs, so the file exists but holds no whole entry.
    fixture.teachFile("True\r\nDOG\r\n");
    bool shown = false;
    // Only a guard: if the editor did open, this would note it and close it, where the test would
    // otherwise hang in run().
    whenModal<EDITKNOW>([&shown](EDITKNOW& editor) {
        shown = true;
        editor.close();
    });
    EDITKNOW::run(fixture.context);
    // Lets the callback queued above run now, when no window is open. Left waiting, it could fire
    // in a later test, after the `shown` it refers to is gone.
    QCoreApplication::processEvents();

    QVERIFY(!shown);
    QCOMPARE(fixture.dialogs.messages, std::vector<std::string>{message(knowledge::kEmptyFileMessage)});
}

void TeachTest::navigationBeepsAtEitherEnd()
{
    EditorOn editor(kThreeEntries);
    QVERIFY(editor.open());
    // A screen reader is told each new number, as the window is active.
    editor.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    // The spy is made after loading, and the event loop is then run once, so an announcement still
    // waiting from the loading would be caught by the check for zero.
    QSignalSpy said(editor.window.findChild<ScreenReaderAnnouncer*>(), &ScreenReaderAnnouncer::announced);
    QCoreApplication::processEvents();
    QCOMPARE(said.count(), 0);  // the entry shown at loading is read in its box

    struct Step {
        const char* button;
        const char* number;
        const char* trigger;
        bool beeps;
    };
    // From entry 1, Previous beeps and stays; Next goes to 2 and then 3; a further Next beeps and
    // stays at 3; Previous goes back to 2. Each row depends on where the one before it ended.
    const Step steps[] = {
        {"Command1", "1", "HOW ARE YOU", true}, {"Command2", "2", "ROVER RAN AWAY", false},
        {"Command2", "3", "DOG", false},        {"Command2", "3", "DOG", true},
        {"Command1", "2", "ROVER RAN AWAY", false},
    };
    int step = 0;
    for (const auto& s : steps) {
        // Both spies are emptied for each step, so the counts below belong to this click alone.
        editor.beeps.clear();
        said.clear();
        editor.click(s.button);
        QCoreApplication::processEvents();
        const QByteArray where = "step " + QByteArray::number(step++);
        QVERIFY2(editor.number() == QLatin1String(s.number), where);
        QVERIFY2(editor.trigger().text() == QLatin1String(s.trigger), where);
        QVERIFY2(editor.beeps.count() == (s.beeps ? 1 : 0), where);
        // A beep means that the entry did not change, so the screen reader must be told nothing; a
        // move must be told once, with the new number.
        const QStringList told = s.beeps ? QStringList() : QStringList{QStringLiteral("ENTRY: ") + s.number};
        QStringList heard;
        for (const auto& announcement : said) {
            heard << announcement.at(0).toString();
        }
        QVERIFY2(heard == told, where);
    }
    QVERIFY(editor.window.isVisible());
    QVERIFY(editor.dialogs.messages.empty());
}

void TeachTest::acceptRewritesOnlyAfterAChange_data()
{
    QTest::addColumn<QStringList>("before");  // buttons clicked, "type" types a letter, "kind" clicks the kind shown
    QTest::addColumn<bool>("rewrites");

    // Two presses reach entry 3 and the third only beeps. Each row ends there, so a rewrite, which
    // goes back to entry 1, can be told from an Accept that does nothing and stays at 3.
    QTest::newRow("a beeping Next is none") << QStringList{"Command2", "Command2", "Command2"} << false;
    QTest::newRow("typing is a change") << QStringList{"Command2", "Command2", "Command2", "type"} << true;
    QTest::newRow("a click on the kind shown is a change")
        << QStringList{"Command2", "Command2", "Command2", "kind"} << true;
}

void TeachTest::acceptRewritesOnlyAfterAChange()
{
    QFETCH(QStringList, before);
    QFETCH(bool, rewrites);

    EditorOn editor(kThreeEntries);
    QVERIFY(editor.open());
    for (const auto& action : before) {
        if (action == QLatin1String("type")) {
            QTest::keyClicks(&editor.reply(), QStringLiteral("S"));
        } else if (action == QLatin1String("kind")) {
            (editor.phrase().isChecked() ? editor.phrase() : editor.sentence()).click();
        } else {
            editor.click(action.toLatin1().constData());
        }
    }
    // Read before Accept, so that the case without a rewrite can be compared with the entry that
    // was on show.
    const QString shown = editor.number();
    // A rewrite replaces the knowledge file by a new one.
    struct stat old {};
    QCOMPARE(::stat(editor.learnFile().c_str(), &old), 0);
    editor.click("Command5");

    struct stat after {};
    QCOMPARE(::stat(editor.learnFile().c_str(), &after), 0);
    // The inode is compared because the contents cannot tell: after a click on the kind already
    // shown, the rewritten file has the same bytes as before.
    QCOMPARE(after.st_ino != old.st_ino, rewrites);
    QCOMPARE(editor.number(), rewrites ? QStringLiteral("1") : shown);
    QVERIFY(editor.window.isVisible());
}

void TeachTest::acceptStoresTheBoxesAsTypedAndShowsEntryOne()
{
    EditorOn editor(kThreeEntries);
    QVERIFY(editor.open());
    editor.click("Command2");
    editor.trigger().selectAll();
    QTest::keyClicks(&editor.trigger(), QStringLiteral("rover ran away."));
    // The spaces at both ends and the lower case must come back unchanged, as the editor may
    // neither trim nor convert what was typed.
    editor.reply().setText(QStringLiteral("  Poor dog!  "));
    editor.phrase().click();
    editor.click("Command5");

    // Only the second entry differs: the click on PHRASE turned its flag from False to True, and
    // its neighbours keep their bytes and their order.
    const std::string stored = kEntry1 + "True\r\nrover ran away.\r\n  Poor dog!  \r\n" + kEntry3;
    QCOMPARE(editor.learned(), stored);
    QCOMPARE(editor.number(), QStringLiteral("1"));
    QCOMPARE(editor.trigger().text(), QStringLiteral("HOW ARE YOU"));
    QCOMPARE(editor.reply().text(), QStringLiteral("FINE"));
    // Entry 1 has the flag False, so the kind shown must switch back from the PHRASE chosen for
    // entry 2.
    QVERIFY(editor.sentence().isChecked());
    QVERIFY(editor.dialogs.messages.empty());
}

void TeachTest::finishDropsEditsNotAccepted()
{
    // Finish and the window's close box must behave alike, so each gets a fresh editor with the
    // same unaccepted edits.
    for (const bool byCloseBox : {false, true}) {
        EditorOn editor(kThreeEntries);
        QVERIFY(editor.open());
        QTest::keyClicks(&editor.trigger(), QStringLiteral(" AND YOU"));
        editor.phrase().click();
        if (byCloseBox) {
            editor.window.close();
        } else {
            editor.click("Command3");
        }

        QVERIFY(!editor.window.isVisible());
        // Neither the typed text nor the changed kind reaches the file, and no box asks about
        // them.
        QCOMPARE(editor.learned(), kThreeEntries);
        QVERIFY(editor.dialogs.messages.empty());
    }
}

void TeachTest::deleteEntryRewritesWithoutIt()
{
    EditorOn editor(kThreeEntries);
    QVERIFY(editor.open());
    editor.click("Command2");
    editor.click("Command4");

    // The entry on show is the one removed, and the others close up, so the old entry 3 is now the
    // second.
    QCOMPARE(editor.learned(), kEntry1 + kEntry3);
    QCOMPARE(editor.number(), QStringLiteral("1"));
    QCOMPARE(editor.trigger().text(), QStringLiteral("HOW ARE YOU"));
    QVERIFY(editor.window.isVisible());
    QVERIFY(editor.dialogs.messages.empty());
}

void TeachTest::deleteAllAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes deletes everything") << true;
    QTest::newRow("No keeps it") << false;
}

void TeachTest::deleteAllAsksFirst()
{
    QFETCH(bool, yes);

    EditorOn editor(kThreeEntries);
    QVERIFY(editor.open());
    // Moves off entry 1 first, so that the answer No can be seen to leave the editor where it was.
    editor.click("Command2");
    editor.dialogs.choices.push_back(yes ? rixam::Answer::Yes : rixam::Answer::No);
    editor.click("Command6");

    if (yes) {
        // With Yes the question is followed by a second message. The editor then closes, as
        // nothing is left to edit, and the file is removed rather than left empty.
        QCOMPARE(editor.dialogs.messages, (std::vector<std::string>{message(knowledge::kDeleteAllQuestion),
                                                                     message(knowledge::kEverythingGoneMessage)}));
        QVERIFY(!editor.window.isVisible());
        QVERIFY(!std::filesystem::exists(editor.learnFile()));
    } else {
        // With No the question is the only box, and the place in the file and the file itself stay
        // as they were.
        QCOMPARE(editor.dialogs.messages.size(), std::size_t{1});
        QVERIFY(editor.window.isVisible());
        QCOMPARE(editor.number(), QStringLiteral("2"));
        QCOMPARE(editor.learned(), kThreeEntries);
    }
}

void TeachTest::enterPressesOnlyTheFocusedButton()
{
    EditorOn editor(kThreeEntries);
    QVERIFY(editor.open());
    // Replaces the file behind the editor's back. Had Enter in the text box set off a button that
    // writes, this text would be gone; Next still works below because the entries are held in
    // memory.
    editor.teachFile("untouched");

    editor.trigger().setFocus();
    // In a QDialog, Enter in a text box presses the default button if there is one, so this checks
    // that the editor lets none take it.
    QTest::keyClick(&editor.trigger(), Qt::Key_Return);
    QCOMPARE(editor.learned(), std::string("untouched"));
    QCOMPARE(editor.number(), QStringLiteral("1"));
    QVERIFY(editor.window.isVisible());

    auto& next = child<QPushButton>(editor.window, "Command2");
    next.setFocus();
    QTest::keyClick(&next, Qt::Key_Return);
    QCOMPARE(editor.number(), QStringLiteral("2"));
    // A screen reader gets the number with its caption.
    QCOMPARE(child<QLabel>(editor.window, "Label4").accessibleName(), QStringLiteral("ENTRY: 2"));

    // ESCAPE closes the editor, as Finish does.
    QTest::keyClick(&next, Qt::Key_Escape);
    QVERIFY(!editor.window.isVisible());
}

void TeachTest::editorHelpIsOneParagraph()
{
    EditorOn editor(kThreeEntries);
    QVERIFY(editor.open());
    editor.click("SSCommand6");

    // The whole help must come in a single box, so one press of the button gives one recorded
    // message.
    QCOMPARE(editor.dialogs.shown.size(), std::size_t{1});
    QCOMPARE(editor.dialogs.shown[0].title, std::string("HELP"));
    QVERIFY(editor.dialogs.shown[0].text.starts_with("If you would like to change an entry"));
    QVERIFY(editor.window.isVisible());
}
