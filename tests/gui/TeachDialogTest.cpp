/*
 * Drives the teach dialog through its child widgets, which are found by object name, from its
 * layout and opening state to what it stores and returns. What is typed goes through the dialog
 * into the fixture's learn file; the tests read that file back and compare it whole, so damage to
 * earlier entries shows as well. Modal windows block whoever opens them, so whenModal has to be
 * given its actions before the call or click that opens the window. Every test builds its own
 * fixture and shares only the constant starting entry.
 */
#include "TeachTest.h"

#include "EDITKNOW.h"
#include "FRMLRN.h"
#include "KnowledgeBrowserWindow.h"
#include "QtDialogs.h"
#include "TeachWindows.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using rixam::gui::EDITKNOW;
using rixam::gui::FRMLRN;
using rixam::gui::KnowledgeBrowserWindow;
using rixam::gui::Twips;
using rixam::gui::test::child;
using rixam::gui::test::GuiFixture;
using rixam::gui::test::whenModal;

namespace {

// An entry is three lines, each ended by CR LF: "True" for a phrase or "False" otherwise, then the
// sentence, then the reply.
const std::string kOneEntry = "False\r\nHOW ARE YOU\r\nFINE\r\n";

}  // namespace

void TeachTest::teachControlsFollowTheDesign_data()
{
    using rixam::gui::test::addControl;
    rixam::gui::test::addControlColumns();
    // The numbers are left, top, width and height in twips. The two options count from the corner
    // of Frame1: OptPhrase ends at 945 + 255 = 1200, within the frame's height of 1500. The text
    // boxes have no caption, so their last string is the neighbouring label's text without its
    // colon.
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
    rixam::gui::test::verifyDesign(dialog, QStringLiteral("Teach Rix"), Twips::size(7095, 3345));
}

void TeachTest::theDialogOpensOnTheSentenceWithNoKindChosen()
{
    GuiFixture fixture;
    FRMLRN dialog(fixture.context, QStringLiteral("Rover ran away"));
    dialog.show();

    QCOMPARE(child<QLineEdit>(dialog, "Text2").text(), QStringLiteral("Rover ran away"));
    QCOMPARE(child<QLineEdit>(dialog, "Text1").text(), QString());
    // Asks the dialog for its focus widget instead of asking the box for hasFocus(), which would
    // also need the window to be active.
    QCOMPARE(dialog.focusWidget(), &child<QLineEdit>(dialog, "Text1"));
    // Neither option is preset. Left that way, the entry is stored as "False", as the "no kind"
    // row below shows.
    QVERIFY(!child<QRadioButton>(dialog, "OptSentence").isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "OptPhrase").isChecked());
    QVERIFY(child<QPushButton>(dialog, "Command1").isDefault());
    // Opening the dialog must not create the learn file.
    QVERIFY(!std::filesystem::exists(fixture.learnFile()));
}

// The boxes' typing and the option clicked reach the entry stored; the
// reply box then shows the reply as stored.
void TeachTest::okStoresTheNormalisedEntry_data()
{
    QTest::addColumn<QString>("addedToSentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind");  // the option clicked, empty for none
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("setFromOutside");  // the reply set as a screen reader sets it, not typed
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("reply");

    // "rover ran" plus " away?!  " becomes "ROVER RAN AWAY": the closing punctuation and spaces go
    // and the letters become capitals. The option clicked makes the first line "True".
    QTest::newRow("phrase, by the button") << " away?!  " << "Poor dog!" << "OptPhrase" << false << false
                                           << QByteArray("True\r\nROVER RAN AWAY\r\nPOOR DOG\r\n") << "POOR DOG";
    // Only the end is trimmed: the apostrophe and the comma inside the reply stay, while the three
    // closing dots go.
    QTest::newRow("no kind, by ENTER") << "" << "That's too bad, where did he go..." << "" << true << false
                                       << QByteArray("False\r\nROVER RAN\r\nTHAT'S TOO BAD, WHERE DID HE GO\r\n")
                                       << "THAT'S TOO BAD, WHERE DID HE GO";
    QTest::newRow("the reply set from outside") << "" << "fine, thanks" << "" << false << true
                                                << QByteArray("False\r\nROVER RAN\r\nFINE, THANKS\r\n")
                                                << "FINE, THANKS";
}

void TeachTest::okStoresTheNormalisedEntry()
{
    QFETCH(QString, addedToSentence);
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(bool, byEnter);
    QFETCH(bool, setFromOutside);
    QFETCH(QByteArray, entry);
    QFETCH(QString, reply);

    GuiFixture fixture;
    fixture.teachFile(kOneEntry);
    FRMLRN dialog(fixture.context, QStringLiteral("rover ran"));
    dialog.show();
    auto& sentenceBox = child<QLineEdit>(dialog, "Text2");
    // The cursor stands behind the preset sentence, so the typed characters are appended; the
    // check of the box's text at the end relies on this.
    QTest::keyClicks(&sentenceBox, addedToSentence);
    auto& replyBox = child<QLineEdit>(dialog, "Text1");
    if (setFromOutside) {
        // setText emits textChanged but not textEdited, so this row fails if the dialog listens
        // only for typing.
        replyBox.setText(typed);
    } else {
        QTest::keyClicks(&replyBox, typed);
    }
    if (!kind.isEmpty()) {
        child<QRadioButton>(dialog, kind.toLatin1().constData()).click();
    }
    if (byEnter) {
        // Return in the box has to reach OK, the dialog's default button.
        QTest::keyClick(&replyBox, Qt::Key_Return);
    } else {
        child<QPushButton>(dialog, "Command1").click();
    }

    // The old entry must still be there byte for byte, with the new one after it.
    QCOMPARE(fixture.learned(), kOneEntry + entry.toStdString());
    QCOMPARE(dialog.taughtReply(), reply);
    QCOMPARE(replyBox.text(), reply);
    QCOMPARE(sentenceBox.text(), QStringLiteral("rover ran") + addedToSentence);  // kept as typed
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TeachTest::runReturnsTheTaughtReplyOrNothing_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("stored");

    QTest::newRow("OK") << "Command1" << "I AM FINE, THANKS" << true;
    QTest::newRow("Cancel") << "Command2" << "" << false;
    QTest::newRow("the window's close box") << "" << "" << false;
}

void TeachTest::runReturnsTheTaughtReplyOrNothing()
{
    QFETCH(QString, closeWith);
    QFETCH(QString, returned);
    QFETCH(bool, stored);

    GuiFixture fixture;
    fixture.teachFile(kOneEntry);
    // Set up before run(), which doesn't return until the dialog closes. closeWith is captured by
    // value because the lambda is called later.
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
    // The file already has an entry for HOW ARE YOU. OK adds a second one behind it and doesn't
    // replace the first; the other two ways of closing leave the file as it was.
    QCOMPARE(fixture.learned(), stored ? kOneEntry + "False\r\nHOW ARE YOU\r\nI AM FINE, THANKS\r\n" : kOneEntry);
}

void TeachTest::helpShowsTheTeachHelpBox()
{
    GuiFixture fixture;
    FRMLRN dialog(fixture.context, QString());
    dialog.show();
    child<QPushButton>(dialog, "Command3").click();

    // The help goes through the fixture's dialogs, which record it, so no real box blocks the
    // test.
    QCOMPARE(fixture.dialogs.shown.size(), std::size_t{1});
    const auto& help = fixture.dialogs.shown[0];
    QCOMPARE(help.title, std::string("Help for Rix's learning Routine"));
    QCOMPARE(help.text, rixam::presentation::teachHelp().front().text);
    QVERIFY(dialog.isVisible());
}

// The editor or the browser over the dialog: the box that had the focus
// shows its text selected meanwhile; back, the sentence box shows the
// sentence again and the reply box has the focus. After the editor the
// dialog closes with nothing taught.
void TeachTest::anotherWindowOverTheDialogSelectsThenRefills_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("selected");

    QTest::newRow("the editor, from the reply box") << true << "Text1" << "Fine";
    QTest::newRow("the editor, from the sentence box") << true << "Text2" << "How are you?!";
    QTest::newRow("the browser, from the sentence box") << false << "Text2" << "How are you?!";
}

void TeachTest::anotherWindowOverTheDialogSelectsThenRefills()
{
    QFETCH(bool, editor);
    QFETCH(QString, focused);
    QFETCH(QString, selected);

    GuiFixture fixture;
    fixture.teachFile(kOneEntry);
    FRMLRN dialog(fixture.context, QStringLiteral("How are you?"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto& sentenceBox = child<QLineEdit>(dialog, "Text2");
    auto& replyBox = child<QLineEdit>(dialog, "Text1");
    QTest::keyClicks(&replyBox, QStringLiteral("Fine"));
    // Puts the cursor inside the text on purpose. Shift+HOME from here would select only "Fi", so
    // the expected "Fine" proves that the cursor was moved to the end first.
    replyBox.setCursorPosition(2);
    sentenceBox.setFocus();
    // Makes the box differ from the sentence the dialog was opened with; otherwise the refill
    // checked below couldn't be seen.
    QTest::keyClicks(&sentenceBox, QStringLiteral("!"));
    auto& box = child<QLineEdit>(dialog, focused.toLatin1().constData());
    box.setFocus();

    QString selectedMeanwhile;
    int cursorMeanwhile = -1;
    // Has to run while the other window is open, since the boxes are refilled and the focus moves
    // once it closes.
    const auto look = [&] {
        selectedMeanwhile = box.selectedText();
        cursorMeanwhile = box.cursorPosition();
    };
    if (editor) {
        whenModal<EDITKNOW>([&](EDITKNOW& window) {
            look();
            // The scratch file exists only while the editor is open; the end of the test checks
            // that it's gone.
            QVERIFY(std::filesystem::exists(fixture.scratchFile()));
            child<QPushButton>(window, "Command3").click();
        });
        child<QPushButton>(dialog, "SSCommand1").click();
    } else {
        whenModal<KnowledgeBrowserWindow>([&](KnowledgeBrowserWindow& window) {
            look();
            window.close();
        });
        // Ctrl+F sent to the dialog opens the browser, which has no button of its own here.
        QTest::keyClick(&dialog, Qt::Key_F, Qt::ControlModifier);
    }

    QCOMPARE(selectedMeanwhile, selected);  // END, Shift+HOME in the focused box
    // The selection is made from the end back to the start, so the cursor is left at 0.
    QCOMPARE(cursorMeanwhile, 0);
    QCOMPARE(sentenceBox.text(), QStringLiteral("How are you?"));
    QCOMPARE(replyBox.text(), QStringLiteral("Fine"));
    // Closing the editor also closes the dialog, as rejected; after the browser the dialog stays
    // open.
    QCOMPARE(dialog.isVisible(), !editor);
    QCOMPARE(dialog.focusWidget(), &replyBox);
    QCOMPARE(dialog.taughtReply(), QString());
    // The "Fine" typed into the reply box is not stored, because OK was never pressed.
    QCOMPARE(fixture.learned(), kOneEntry);
    if (editor) {
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!std::filesystem::exists(fixture.scratchFile()));
    }
}
