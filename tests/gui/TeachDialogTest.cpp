/*
 * Drives the teach dialog FRMLRN through its child widgets, found by object name, and checks what
 * reaches the user and the learn file. A GuiFixture supplies the context that a dialog is built
 * on, the paths of the learn and scratch files, and a record of the messages and help shown. Tests
 * that store or edit first seed the learn file, act by key presses and clicks, then compare the
 * whole file byte for byte. Where the code under test opens a modal window, whenModal has to be
 * set up beforehand, because the click or run() that opens it returns only after the window has
 * closed.
 */
#include "TeachTest.h"

#include "EDITKNOW.h"
#include "FRMLRN.h"
#include "QtDialogs.h"
#include "Twips.h"

#include "knowledge/KnowledgeEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using rixam::gui::EDITKNOW;
using rixam::gui::FRMLRN;
using rixam::gui::Twips;
using rixam::gui::test::child;
using rixam::gui::test::GuiFixture;
using rixam::gui::test::whenModal;

namespace {

// An entry is three lines, each ended by CR LF: True for a phrase or False for a sentence, then
// what the user types, then the reply. Tests put this one in the file first to see whether it
// survives.
const std::string kOneEntry = "False\r\nHOW ARE YOU\r\nFINE\r\n";

}  // namespace

void TeachTest::teachControlsFollowTheDesign_data()
{
    using rixam::gui::test::addControl;
    rixam::gui::test::addControlColumns();
    // Positions and sizes are left, top, width and height in twips. The last value is the caption
    // without its trailing blank, and for the two edit boxes it is the wording of the label beside
    // them without the colon.
    addControl("Label1", "What do you want Rix's responce to be for: ", {1035, 135, 5415, 240},
               "What do you want Rix's responce to be for:");
    addControl("Label3", "User types:", {45, 450, 975, 195}, "User types:");
    addControl("Text2", "", {1035, 405, 5415, 285}, "User types");
    addControl("Label2", "Rix types:", {90, 675, 915, 195}, "Rix types:");
    addControl("Text1", "", {1035, 675, 5415, 285}, "Rix types");
    addControl("Command1", "OK", {720, 1080, 1095, 375}, "OK");
    addControl("Command2", "Cancel", {720, 1620, 1095, 375}, "Cancel");
    addControl("Command3", "Help", {720, 2160, 1095, 375}, "Help");
    addControl("Frame1", "Is this a responce to a Sentence or Phrase?", {2115, 1080, 4095, 1500},
               "Is this a responce to a Sentence or Phrase?");
    addControl("OptSentence", "Sentence", {495, 450, 1215, 495}, "Sentence");
    addControl("OptPhrase", "Phrase", {495, 945, 975, 255}, "Phrase");
    addControl("SSCommand1", "EDIT RIX'S KNOWLEDGE FILE", {720, 2700, 3120, 555}, "EDIT RIX'S KNOWLEDGE FILE");
    addControl("Label4", "<- CLICK HERE TO EDIT WHAT YOU TAUGHT ME", {4050, 2700, 2625, 510},
               "<- CLICK HERE TO EDIT WHAT YOU TAUGHT ME");
}

void TeachTest::teachControlsFollowTheDesign()
{
    GuiFixture fixture;
    FRMLRN dialog(fixture.context, QString());
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and this client area
    // works out at 473 by 223 pixels.
    rixam::gui::test::verifyDesign(dialog, QStringLiteral("Teach Rix"), Twips::size(7095, 3345));
}

void TeachTest::theDialogOpensOnTheSentenceWithNoKindChosen()
{
    GuiFixture fixture;
    FRMLRN dialog(fixture.context, QStringLiteral("Rover ran away"));
    dialog.show();

    QCOMPARE(child<QLineEdit>(dialog, "Text2").text(), QStringLiteral("Rover ran away"));
    QCOMPARE(child<QLineEdit>(dialog, "Text1").text(), QString());
    // The dialog's own focusWidget() is asked rather than the application's, since it names the
    // child that holds the focus within the dialog even when the window is not active, as can
    // happen in a headless run.
    QCOMPARE(dialog.focusWidget(), &child<QLineEdit>(dialog, "Text1"));
    QVERIFY(!child<QRadioButton>(dialog, "OptSentence").isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "OptPhrase").isChecked());
    QVERIFY(child<QPushButton>(dialog, "Command1").isDefault());
    // Opening the dialog must not create the learn file; only storing an entry does.
    QVERIFY(!std::filesystem::exists(fixture.learnFile()));
}

void TeachTest::okStoresTheNormalisedEntry_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind");  // the option clicked, empty for none
    QTest::addColumn<bool>("byEnter");
    // The exact bytes expected to be appended after the entry already in the file.
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("reply");

    // Outer blanks go first, then the closing punctuation, then the letters are raised: "  Rover
    // ran away?!  " becomes "Rover ran away?!", "Rover ran away" and "ROVER RAN AWAY". The comma
    // inside the reply stays, because only the end is stripped. With neither option chosen the
    // flag is False.
    QTest::newRow("no kind chosen is a sentence")
        << "  Rover ran away?!  " << "That's too bad, where did he go..." << "" << false
        << QByteArray("False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD, WHERE DID HE GO\r\n")
        << "THAT'S TOO BAD, WHERE DID HE GO";
    QTest::newRow("phrase") << "rover ran away" << "Poor dog!" << "OptPhrase" << false
                            << QByteArray("True\r\nROVER RAN AWAY\r\nPOOR DOG\r\n") << "POOR DOG";
    QTest::newRow("sentence chosen") << "Hi." << "hello" << "OptSentence" << false
                                     << QByteArray("False\r\nHI\r\nHELLO\r\n") << "HELLO";
    // Punctuation is removed from the end one character at a time until something else is met.
    // "Why? !" loses its "!", then the blank ends the removal, so "WHY? " keeps both the question
    // mark and a trailing blank that is not trimmed again.
    QTest::newRow("a blank stops the removal")
        << "Why? !" << "Because. ." << "" << false << QByteArray("False\r\nWHY? \r\nBECAUSE. \r\n") << "BECAUSE. ";
    // Empty texts are not refused. The entry still takes three lines, so the entries after it keep
    // their place in the file.
    QTest::newRow("empty texts are stored as empty lines")
        << "" << "" << "OptPhrase" << false << QByteArray("True\r\n\r\n\r\n") << "";
    // No button is clicked here: Return in the reply box reaches Command1 because it is the
    // default button.
    QTest::newRow("ENTER is OK") << "you are nice" << "Thank you." << "" << true
                                 << QByteArray("False\r\nYOU ARE NICE\r\nTHANK YOU\r\n") << "THANK YOU";
}

void TeachTest::okStoresTheNormalisedEntry()
{
    QFETCH(QString, sentence);
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(bool, byEnter);
    QFETCH(QByteArray, entry);
    QFETCH(QString, reply);

    GuiFixture fixture;
    fixture.teachFile(kOneEntry);
    FRMLRN dialog(fixture.context, sentence);
    dialog.show();
    auto& replyBox = child<QLineEdit>(dialog, "Text1");
    QTest::keyClicks(&replyBox, typed);
    if (!kind.isEmpty()) {
        child<QRadioButton>(dialog, kind.toLatin1().constData()).click();
    }
    if (byEnter) {
        QTest::keyClick(&replyBox, Qt::Key_Return);
    } else {
        child<QPushButton>(dialog, "Command1").click();
    }

    // The new entry has to follow the old one, which shows that OK appends and does not rewrite
    // the file.
    QCOMPARE(fixture.learned(), kOneEntry + entry.toStdString());
    QCOMPARE(dialog.taughtReply(), reply);
    // The reply box is overwritten with the normalised text, whereas the sentence box is left
    // alone.
    QCOMPARE(replyBox.text(), reply);
    QCOMPARE(child<QLineEdit>(dialog, "Text2").text(), sentence);  // kept as typed
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(fixture.dialogs.messages.empty());
}

void TeachTest::runReturnsTheTaughtReplyOrNothing_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("stored");

    QTest::newRow("OK") << "Command1" << "I AM FINE, THANKS" << true;
    QTest::newRow("Cancel") << "Command2" << "" << false;
    // An empty button name makes the test close the window itself, which must count as Cancel.
    QTest::newRow("the window's close box") << "" << "" << false;
}

void TeachTest::runReturnsTheTaughtReplyOrNothing()
{
    QFETCH(QString, closeWith);
    QFETCH(QString, returned);
    QFETCH(bool, stored);

    GuiFixture fixture;
    fixture.teachFile(kOneEntry);
    // The handler types a reply in every row, so the Cancel and close box rows show that typed
    // text is discarded and not merely absent.
    whenModal<FRMLRN>([closeWith](FRMLRN& dialog) {
        QTest::keyClicks(&child<QLineEdit>(dialog, "Text1"), QStringLiteral("I am fine, thanks!"));
        if (closeWith.isEmpty()) {
            dialog.close();
        } else {
            child<QPushButton>(dialog, closeWith.toLatin1().constData()).click();
        }
    });
    const QString reply = FRMLRN::run(fixture.context, QStringLiteral("How are you?"));

    QCOMPARE(reply, returned);
    // The sentence normalises to HOW ARE YOU, which the seeded entry already has with the reply
    // FINE. Both entries remain: a duplicate is added at the end and replaces nothing.
    QCOMPARE(fixture.learned(), stored ? kOneEntry + "False\r\nHOW ARE YOU\r\nI AM FINE, THANKS\r\n" : kOneEntry);
}

void TeachTest::aFailedWriteTeachesNothing()
{
    GuiFixture fixture;
    // A directory standing at the learn file's path makes the write fail whatever permissions the
    // tests run with.
    std::filesystem::create_directory(fixture.learnFile());
    FRMLRN dialog(fixture.context, QStringLiteral("Hello"));
    dialog.show();
    QTest::keyClicks(&child<QLineEdit>(dialog, "Text1"), QStringLiteral("Hi"));
    child<QPushButton>(dialog, "Command1").click();

    QCOMPARE(dialog.taughtReply(), QString());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fixture.dialogs.messages.size(), std::size_t{1});
    // Only the fixed beginning is compared, as the rest depends on the error met.
    QVERIFY(fixture.dialogs.messages[0].starts_with("Rix could not learn that reply: "));
}

void TeachTest::teachHelpEndsEveryLineWithALineFeed()
{
    GuiFixture fixture;
    FRMLRN dialog(fixture.context, QString());
    dialog.show();
    child<QPushButton>(dialog, "Command3").click();

    // Help is recorded in shown with its title, apart from the plain messages that other tests
    // look at.
    QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
    const auto& help = fixture.dialogs.shown[0];
    QCOMPARE(help.title, std::string("Help for Rix's learning Routine"));
    QVERIFY(help.text.starts_with("Rix didn't understand what you said at all.  He couldn't even\nguess.  You can"));
    QVERIFY(help.text.find("Example:\n\n   You type to Rix:\n      Rover ran away\n   Rix doesn't understand so "
                           "you teach Rix to respond: \n      That's too bad.  Where do you think he went?\n\nNow")
            != std::string::npos);
    QVERIFY(help.text.ends_with("but not to:\n      Rover ran away and I'm worried.\n      I think Rover ran away "
                                "again.\n      ogoeorrkkrkjtRover ran awaydflkkjfkffkfk\n"));
    // The count covers the whole text, including the line feed that ends the last line, so a lost
    // or doubled break in a passage not quoted above is noticed too.
    QCOMPARE(std::count(help.text.begin(), help.text.end(), '\n'), 22);
    QVERIFY(dialog.isVisible());
}

void TeachTest::theEditorButtonClosesTheDialogWithNothingTaught()
{
    GuiFixture fixture;
    fixture.teachFile(kOneEntry);
    FRMLRN dialog(fixture.context, QStringLiteral("How are you?"));
    dialog.show();
    // Both boxes are changed so that the checks after the editor closes can tell a reset sentence
    // from one that was never touched.
    child<QLineEdit>(dialog, "Text2").setText(QStringLiteral("changed"));
    auto& replyBox = child<QLineEdit>(dialog, "Text1");
    QTest::keyClicks(&replyBox, QStringLiteral("Fine"));
    // The cursor is left in the middle of "Fine". Selecting to the start from here would give only
    // "Fi", so the full word proves that the cursor was moved to the end first.
    replyBox.setCursorPosition(2);

    bool editorShown = false;
    QString selected;
    int cursor = -1;
    // The state of the reply box is captured while the editor is open, since the dialog behind it
    // is already closed by the time the click returns. Capturing by reference works because the
    // handler runs during that click.
    whenModal<EDITKNOW>([&](EDITKNOW& editor) {
        editorShown = true;
        selected = replyBox.selectedText();
        cursor = replyBox.cursorPosition();
        // The scratch file exists as long as the editor is open and must be gone once it has
        // closed.
        QVERIFY(std::filesystem::exists(fixture.scratchFile()));
        child<QPushButton>(editor, "Command3").click();
    });
    child<QPushButton>(dialog, "SSCommand1").click();

    QVERIFY(editorShown);
    QCOMPARE(selected, QStringLiteral("Fine"));  // END, Shift+HOME in the focused box
    QCOMPARE(cursor, 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.taughtReply(), QString());
    // The sentence passed to the constructor is back in the box in place of "changed".
    QCOMPARE(child<QLineEdit>(dialog, "Text2").text(), QStringLiteral("How are you?"));
    QCOMPARE(fixture.learned(), kOneEntry);
    QVERIFY(!std::filesystem::exists(fixture.scratchFile()));
}

void TeachTest::theEditorOnAnEmptyFileOnlySaysSo_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << true << rixam::gui::toQString(rixam::knowledge::kMissingFileMessage);
    QTest::newRow("empty") << false << rixam::gui::toQString(rixam::knowledge::kEmptyFileMessage);
}

void TeachTest::theEditorOnAnEmptyFileOnlySaysSo()
{
    QFETCH(bool, missing);
    QFETCH(QString, message);

    GuiFixture fixture;
    // The fixture starts without a learn file, so the "missing" row has nothing to do, while the
    // "empty" row needs a file of zero bytes.
    if (!missing) {
        fixture.teachFile("");
    }
    FRMLRN dialog(fixture.context, QStringLiteral("Hello"));
    dialog.show();
    bool editorShown = false;
    // No editor is expected. Should one appear, this notes it and closes it, so the test fails on
    // the check below instead of waiting in a modal loop.
    whenModal<EDITKNOW>([&](EDITKNOW& editor) {
        editorShown = true;
        editor.close();
    });
    child<QPushButton>(dialog, "SSCommand1").click();
    // Gives events still queued a chance to run, so that an editor opened late would be noticed as
    // well.
    QCoreApplication::processEvents();

    QVERIFY(!editorShown);
    QCOMPARE(fixture.dialogs.messages, std::vector<std::string>{rixam::gui::toStdString(message)});
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.taughtReply(), QString());
    // The attempt leaves the learn file as it was: a missing one is not created and an empty one
    // is not deleted.
    QCOMPARE(std::filesystem::exists(fixture.learnFile()), !missing);
    QVERIFY(!std::filesystem::exists(fixture.scratchFile()));
}

