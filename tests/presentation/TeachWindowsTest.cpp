/*
 * Tests how replies are taught to Rix and how learned entries are edited, from single functions up
 * to the teach dialog as a series of states. Editor results are turned into effects by
 * editorEffects, teachOk normalises and stores one entry, and TeachDialog keeps texts, kind and
 * focus between calls until ok, cancel or the editor closes it. The tests work on a LEARN.DAT in a
 * temporary directory and compare its bytes: an entry is three lines ended by CRLF, the first True
 * for a phrase and False for a sentence, then the trigger and the reply.
 */
#include "TeachWindows.h"

#include "TestSupport.h"

#include "util/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <optional>

#include <gtest/gtest.h>

namespace rixam::presentation {
namespace {

using Kind = Effect::Kind;

// Sets the three fields that the rows below vary and leaves the rest of the result at its
// defaults.
knowledge::EditorResult result(bool beep, bool closed, std::string message)
{
    knowledge::EditorResult made;
    made.beep = beep;
    made.closed = closed;
    made.message = std::move(message);
    return made;
}

// The editor's window beeps before its message, on every front end.
TEST(KnowledgeEditorEffectsTest, TheBeepComesBeforeTheMessage)
{
    const struct {
        knowledge::EditorResult result;
        std::vector<Kind> kinds;
    } cases[] = {
        {result(true, false, "FILE IS NOW EMPTY"), {Kind::Beep, Kind::Message}},
        {result(true, false, ""), {Kind::Beep}},
        {result(false, true, "THIS FILE IS EMPTY"), {Kind::Message}},
        {result(false, false, ""), {}},
    };
    for (const auto& c : cases) {
        const auto effects = editorEffects(c.result);
        std::vector<Kind> kinds;
        for (const auto& effect : effects) {
            // Collecting the kinds alone lets one comparison check both their order and their
            // number; the message's text is checked separately.
            kinds.push_back(effect.kind);
        }
        EXPECT_EQ(kinds, c.kinds) << c.result.message;
        if (!c.result.message.empty()) {
            EXPECT_EQ(effects.back().text, c.result.message);
        }
    }
}

// Through the real editor: the last entry's Next beeps with no message; a
// deleted only entry says so and closes.
TEST(KnowledgeEditorEffectsTest, TheEditorsStepsGiveTheirEffects)
{
    test::TempDir dir;
    // A single entry is first and last at once, so Next has nowhere to go and deleting it empties
    // the file.
    test::writeFile(dir / "LEARN.DAT", "False\r\nHELLO\r\nHI THERE\r\n");
    knowledge::KnowledgeEditor editor(dir.path());
    EXPECT_TRUE(editorEffects(editor.load()).empty());
    const auto next = editor.next();
    EXPECT_FALSE(next.closed);
    EXPECT_EQ(editorEffects(next), (Effects{{.kind = Kind::Beep}}));
    const auto gone = editor.deleteEntry();
    EXPECT_TRUE(gone.closed);
    EXPECT_EQ(editorEffects(gone), (Effects{{.kind = Kind::Message, .text = "FILE IS NOW EMPTY"}}));
}

// Both texts are capitalised, freed of outer blanks and stripped of the stops, question and
// exclamation marks at their end: "  Are you there?!?  " becomes ARE YOU THERE. Punctuation inside
// stays, as the comma and the apostrophe of the first reply show.
TEST(TeachWindowsTest, OkStoresBothNormalisedAndTeachesTheReplyAsStored)
{
    const struct {
        std::string trigger;
        std::string reply;
        bool phrase;
        std::string shown;
        std::string stored;
    } cases[] = {
        // No option chosen is a sentence entry.
        {"rover ran away", "That's too bad, where is he...", false, "THAT'S TOO BAD, WHERE IS HE",
         "False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD, WHERE IS HE\r\n"},
        {"  Are you there?!?  ", "yes!", true, "YES", "True\r\nARE YOU THERE\r\nYES\r\n"},
        // Nothing is required: empty texts are stored as empty lines.
        {"", "", false, "", "False\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        // Each row has a directory and a session of its own, so the file read back holds that
        // row's entry alone.
        test::TempDir dir;
        test::RecordingDialogs dialogs;
        Session session({dir.path(), {}, std::make_unique<test::ScriptedRandom>(), std::make_unique<test::FixedClock>()},
                        dialogs);
        const auto ok = teachOk(session, dialogs, c.trigger, c.reply, c.phrase);
        EXPECT_EQ(ok.replyShown, c.shown);
        EXPECT_EQ(ok.taught, c.shown);
        EXPECT_EQ(test::readFile(dir / "LEARN.DAT"), c.stored);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST(TeachWindowsTest, AReplyThatCannotBeStoredIsSaidAndNotTaught)
{
    test::TempDir dir;
    test::RecordingDialogs dialogs;
    // The knowledge file's place is taken by a directory.
    std::filesystem::create_directory(dir / "LEARN.DAT");
    Session session({dir.path(), {}, std::make_unique<test::ScriptedRandom>(), std::make_unique<test::FixedClock>()},
                    dialogs);
    const auto ok = teachOk(session, dialogs, "HELLO", "hi there", false);
    EXPECT_EQ(ok.replyShown, "HI THERE");
    // The box still gets the normalised reply, but taught stays empty because nothing was stored.
    // An empty taught alone does not prove a failure: an empty reply that was stored gives the
    // same, as in the last row of the test above. The message tells the two apart.
    EXPECT_TRUE(ok.taught.empty());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // Only the fixed opening is compared; what follows the colon is left open and printed if the
    // check fails.
    EXPECT_TRUE(dialogs.messages[0].starts_with("Rix could not learn that reply: ")) << dialogs.messages[0];
}

// Delete ALL asks first, a warning with Yes and No; only Yes deletes.
TEST(KnowledgeEditorEffectsTest, DeleteAllDeletesOnlyOnYes)
{
    const struct {
        std::optional<Answer> choice;  // none: the question dismissed
        bool deleted;
    } cases[] = {{Answer::Yes, true}, {Answer::No, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        test::TempDir dir;
        test::writeFile(dir / "LEARN.DAT", "False\r\nHELLO\r\nHI THERE\r\n");
        knowledge::KnowledgeEditor editor(dir.path());
        editor.load();
        test::RecordingDialogs dialogs;
        // With no choice scripted, RecordingDialogs answers this question with Cancel, which
        // stands for dismissing it.
        if (c.choice) {
            dialogs.choices.push_back(*c.choice);
        }
        const auto result = editorDeleteAll(editor, dialogs);
        ASSERT_EQ(dialogs.shown.size(), 1U);
        EXPECT_EQ(dialogs.shown[0].text, knowledge::kDeleteAllQuestion);
        EXPECT_EQ(dialogs.shown[0].title, knowledge::kDeleteAllTitle);
        EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
        EXPECT_EQ(dialogs.shown[0].icon, Icon::Warning);
        // Anything but Yes gives no result at all, not an empty one, so a caller has to test for
        // it before asking for its effects.
        EXPECT_EQ(result.has_value(), c.deleted);
        // Deleting everything removes the file itself; it does not leave an empty one behind.
        EXPECT_EQ(std::filesystem::exists(dir / "LEARN.DAT"), !c.deleted);
        if (result) {
            // The window closes, saying so.
            EXPECT_TRUE(result->closed);
            EXPECT_EQ(editorEffects(*result), (Effects{{.kind = Kind::Message,
                                                        .text = std::string(knowledge::kEverythingGoneMessage)}}));
        }
    }
}

TEST(TeachWindowsTest, TheHelpsCarryTheirTitles)
{
    EXPECT_EQ(editorHelp().front().title, "HELP");
    // The editor's help is one paragraph.
    const std::string editor = editorHelp().front().text;
    EXPECT_TRUE(editor.starts_with("If you would like to change an entry in Rix's memory click Next or previous "
                                   "entry to find the entry you want, then change it by clicking in the USER TYPES or "
                                   "RIX RESPONDS text box and change it.  Also click on PHRASE or sentence"));
    // The text is matched to the letter, down to the blank after DELETE ALL.
    EXPECT_TRUE(editor.ends_with("is.  If you would like to delete an entry find the entry and then click delete "
                                 "entry.  If for any reason you would wantto delete evrything click DELETE ALL. "));
    EXPECT_EQ(editor.find('\n'), std::string::npos);
    EXPECT_EQ(teachHelp().front().title, "Help for Rix's learning Routine");
}

// The teach dialog's help: 22 lines, each ended by LF, the blank ones empty.
TEST(TeachWindowsTest, TheTeachHelpEndsEveryLineWithALineFeed)
{
    const auto help = teachHelp();
    ASSERT_EQ(help.size(), 1U);
    const auto& text = help.front().text;
    EXPECT_TRUE(text.starts_with("Rix didn't understand what you said at all.  He couldn't even\nguess.  You can"));
    EXPECT_NE(text.find("Example:\n\n   You type to Rix:\n      Rover ran away\n   Rix doesn't understand so "
                        "you teach Rix to respond: \n      That's too bad.  Where do you think he went?\n\nNow"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("but not to:\n      Rover ran away and I'm worried.\n      I think Rover ran away "
                               "again.\n      ogoeorrkkrkjtRover ran awaydflkkjfkffkfk\n"));
    // As the text ends with a line feed, counting the line feeds counts the lines; without the
    // last one this would give 21.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 22);
}

// A sentence entry already in normalised form. Tests compare the whole file with this text, alone
// or followed by a new entry, so they also notice if the old entry is changed or lost.
const std::string kOneEntry = "False\r\nHOW ARE YOU\r\nFINE\r\n";

// The teach dialog over a session in a directory of its own, whose
// knowledge file holds one entry.
struct TeachOn {
    // The members below are built before this body runs, so the dialog already exists when the
    // file is written, but it is opened only afterwards. A test therefore starts with an open
    // dialog and a knowledge file in place.
    TeachOn()
    {
        test::writeFile(dir / "LEARN.DAT", kOneEntry);
        dialog.open();
    }
    std::string learned() const { return test::readFile(dir / "LEARN.DAT"); }

    // The order of these members matters: session takes dir's path and dialogs, and dialog takes
    // session and dialogs. They are destroyed in reverse, so the directory is removed after the
    // objects that were given it.
    test::TempDir dir;
    test::RecordingDialogs dialogs;
    Session session{SessionParts{dir.path(), {}, std::make_unique<test::ScriptedRandom>(),
                                 std::make_unique<test::FixedClock>()},
                    dialogs};
    TeachDialog dialog{session, dialogs, "How are you?"};
};

using Step = std::function<void(TeachDialog&)>;

// Moves the focus as well as editing, because deactivation acts on the focused box. typeReply
// needs no such move: the reply box has the focus on opening.
void typeSentence(TeachDialog& dialog)
{
    dialog.focusMoved(TeachFocus::Trigger);
    dialog.edit(TeachBox::Trigger, "changed");
}

void typeReply(TeachDialog& dialog) { dialog.edit(TeachBox::Reply, "Fine"); }

// Puts the focus on neither text box, so a deactivation that follows has no text to select.
void clickAButton(TeachDialog& dialog) { dialog.focusMoved(TeachFocus::Other); }

TEST(TeachDialogTest, OpeningShowsTheSentenceWithAnEmptyReplyAndNoKind)
{
    TeachOn on;
    // Whatever an earlier opening left, each one starts afresh.
    on.dialog.edit(TeachBox::Reply, "something");
    on.dialog.choose(TeachKind::Phrase);
    typeSentence(on.dialog);
    on.dialog.deactivate();
    // This is the second opening, the first being made by TeachOn, so the edits, the chosen kind
    // and the selection left above must all be gone.
    const auto& shown = on.dialog.open();
    EXPECT_EQ(shown.trigger, "How are you?");
    EXPECT_EQ(shown.reply, "");
    EXPECT_EQ(shown.kind, TeachKind::None);
    EXPECT_EQ(shown.focus, TeachFocus::Reply);
    EXPECT_FALSE(shown.focusedTextSelected);
    EXPECT_EQ(shown.closed, TeachClosed::No);
    EXPECT_EQ(shown.taught, "");
}

// Another window over the dialog selects the focused box's text; when the
// dialog is active again, the sentence box shows the sentence afresh, an
// edit of it lost, and the reply box has the focus.
TEST(TeachDialogTest, DeactivationSelectsAndActivationRefillsAndFocusesTheReply)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
        TeachFocus focusWhileAway;
        // Follows the focus and not the text: an empty reply box counts as selected too, while a
        // focused button gives false.
        bool selectedWhileAway;
        std::string replyOnReturn;
        // True just where the reply box had the focus when the dialog was left. In the row with
        // the edited sentence the selection went to the sentence box, so the reply gets the focus
        // back unselected.
        bool selectedOnReturn;  // the reply box's text, which it kept
    } cases[] = {
        {"the reply typed", {typeReply}, TeachFocus::Reply, true, "Fine", true},
        {"the sentence edited", {typeReply, typeSentence}, TeachFocus::Trigger, true, "Fine", false},
        {"a button focused", {typeReply, clickAButton}, TeachFocus::Other, false, "Fine", false},
        {"nothing typed", {}, TeachFocus::Reply, true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeachOn on;
        for (const auto& step : c.steps) {
            step(on.dialog);
        }
        // Held by value, so that away keeps the state from before activate() whatever deactivate()
        // returns.
        const auto away = on.dialog.deactivate();
        EXPECT_EQ(away.focus, c.focusWhileAway);
        EXPECT_EQ(away.focusedTextSelected, c.selectedWhileAway);

        const auto& back = on.dialog.activate();
        EXPECT_EQ(back.trigger, "How are you?");
        EXPECT_EQ(back.reply, c.replyOnReturn);
        EXPECT_EQ(back.focus, TeachFocus::Reply);
        EXPECT_EQ(back.focusedTextSelected, c.selectedOnReturn);
        EXPECT_EQ(back.closed, TeachClosed::No);
        // Typing into the selection replaces it: the selection is gone.
        EXPECT_FALSE(on.dialog.edit(TeachBox::Reply, "F").focusedTextSelected);
    }
}

// Outer blanks go first, then the marks at the end, one after another until something else is met.
// "  Rover ran away?!  " thus loses both marks, while "Why? !" loses the exclamation mark and
// stops at the blank, giving "WHY? ". That blank is stored, as no second trimming follows.
TEST(TeachDialogTest, OkStoresTheEntryAndTeachesTheNormalisedReply)
{
    const struct {
        const char* name;
        std::string trigger;
        std::string reply;
        TeachKind kind;
        std::string stored;  // after the entry already there
        std::string taught;
    } cases[] = {
        {"no kind chosen is a sentence", "  Rover ran away?!  ", "That's too bad, where did he go...", TeachKind::None,
         "False\r\nROVER RAN AWAY\r\nTHAT'S TOO BAD, WHERE DID HE GO\r\n", "THAT'S TOO BAD, WHERE DID HE GO"},
        {"phrase", "rover ran away", "Poor dog!", TeachKind::Phrase, "True\r\nROVER RAN AWAY\r\nPOOR DOG\r\n",
         "POOR DOG"},
        {"sentence", "Hi.", "hello", TeachKind::Sentence, "False\r\nHI\r\nHELLO\r\n", "HELLO"},
        {"a blank stops the removal", "Why? !", "Because. .", TeachKind::None, "False\r\nWHY? \r\nBECAUSE. \r\n",
         "BECAUSE. "},
        {"empty texts are empty lines", "", "", TeachKind::Phrase, "True\r\n\r\n\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeachOn on;
        on.dialog.edit(TeachBox::Trigger, c.trigger);
        on.dialog.edit(TeachBox::Reply, c.reply);
        on.dialog.choose(c.kind);
        const auto& closed = on.dialog.ok();
        EXPECT_EQ(closed.closed, TeachClosed::Ok);
        EXPECT_EQ(closed.taught, c.taught);
        EXPECT_EQ(closed.reply, c.taught);     // the reply box shows it as stored
        EXPECT_EQ(closed.trigger, c.trigger);  // the sentence box as typed
        // The new entry goes after the existing one, which must come through unchanged.
        EXPECT_EQ(on.learned(), kOneEntry + c.stored);
        EXPECT_TRUE(on.dialogs.messages.empty());
    }
}

// Cancel, and the editor's closing, end the dialog with nothing taught;
// once closed, nothing the dialog gets stores anything.
TEST(TeachDialogTest, CancelAndTheEditorCloseTheDialogWithNothingTaught)
{
    const struct {
        const char* name;
        Step close;
        TeachClosed closed;
    } cases[] = {
        {"Cancel", [](TeachDialog& dialog) { dialog.cancel(); }, TeachClosed::Cancel},
        {"the editor", [](TeachDialog& dialog) {
             // The editor's window lies over the dialog while it is open, so the dialog is
             // deactivated before it hears of the closing.
             dialog.deactivate();
             dialog.editorClosed();
         }, TeachClosed::Editor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeachOn on;
        // A full entry is filled in first, so that there is something to lose: if a closing stored
        // it, LEARN.DAT would gain a phrase entry with CHANGED and FINE.
        typeSentence(on.dialog);
        typeReply(on.dialog);
        on.dialog.choose(TeachKind::Phrase);
        // The scratch file is written by hand in both rows, since no editor runs here; whether it
        // is still there afterwards tells the two ways of closing apart.
        test::writeFile(on.dir / "LEARNTMP.TMP", kOneEntry);  // as the editor leaves it
        c.close(on.dialog);
        const auto& shown = on.dialog.state();
        EXPECT_EQ(shown.closed, c.closed);
        EXPECT_EQ(shown.taught, "");
        // These calls come after the closing and must change nothing: otherwise ok would turn the
        // outcome into Ok and store the entry, and cancel would turn the editor's outcome into
        // Cancel.
        on.dialog.ok();
        on.dialog.cancel();
        EXPECT_EQ(on.dialog.state().closed, c.closed);
        EXPECT_EQ(on.dialog.state().taught, "");
        EXPECT_EQ(on.learned(), kOneEntry);
        // Only the editor's closing removes its scratch copy; it shows the
        // sentence again before the dialog closes.
        const bool editor = c.closed == TeachClosed::Editor;
        EXPECT_EQ(std::filesystem::exists(on.dir / "LEARNTMP.TMP"), !editor);
        // Cancel does not refill the sentence box, so the edit made by typeSentence is still in
        // it.
        EXPECT_EQ(shown.trigger, editor ? "How are you?" : "changed");
    }
}

}  // namespace
}  // namespace rixam::presentation
