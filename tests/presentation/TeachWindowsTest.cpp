#include "TeachWindows.h"

#include "TestSupport.h"

#include "util/TextFile.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

namespace rixam::presentation {
namespace {

using Kind = Effect::Kind;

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
    EXPECT_TRUE(ok.taught.empty());
    ASSERT_EQ(dialogs.messages.size(), 1U);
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
        if (c.choice) {
            dialogs.choices.push_back(*c.choice);
        }
        const auto result = editorDeleteAll(editor, dialogs);
        ASSERT_EQ(dialogs.shown.size(), 1U);
        EXPECT_EQ(dialogs.shown[0].text, knowledge::kDeleteAllQuestion);
        EXPECT_EQ(dialogs.shown[0].title, knowledge::kDeleteAllTitle);
        EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
        EXPECT_EQ(dialogs.shown[0].icon, Icon::Warning);
        EXPECT_EQ(result.has_value(), c.deleted);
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
    EXPECT_TRUE(editor.ends_with("is.  If you would like to delete an entry find the entry and then click delete "
                                 "entry.  If for any reason you would wantto delete evrything click DELETE ALL. "));
    EXPECT_EQ(editor.find('\n'), std::string::npos);
    EXPECT_EQ(teachHelp().front().title, "Help for Rix's learning Routine");
    EXPECT_TRUE(teachHelp().front().text.starts_with("Rix didn't understand what you said at all.  He couldn't even\n"));
}

}  // namespace
}  // namespace rixam::presentation
