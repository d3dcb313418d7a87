/*
 * Drives the start window's actions on a session in a temporary directory, with scripted dialogs
 * in place of a user. An action returns a reaction that says what becomes of the window, where to
 * go next and which effects to show. The tests prepare the profile or the dialog script, call an
 * action and compare the reaction, the profile and the recorded dialogs. The free functions
 * afterLoad and mainMenuActivated are tested without a window.
 */
#include "StartWindow.h"

#include "TestSupport.h"

#include "persons/PersonFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace rixam::presentation {

// GoogleTest finds this by argument-dependent lookup, so it must stay out of the unnamed namespace
// below; otherwise a failed comparison would not print the reaction in this readable form.
void PrintTo(const StartReaction& reaction, std::ostream* out)
{
    *out << "window " << static_cast<int>(reaction.window) << ", next " << static_cast<int>(reaction.next) << ", "
         << reaction.effects.size() << " effects";
}

namespace {

using Window = StartReaction::Window;
using Lines = std::vector<std::string>;

Conversation someoneWithCounts()
{
    Conversation conversation;
    conversation.profile = {"ANNE", "F", {}, "PETS"};
    for (const auto& field : kCountFields) {
        // The table holds pointers to members, so a count added to it is covered too. The label
        // serves as the value: putDownCount gets 14, which the key test below expects to find
        // again.
        conversation.profile.counts.*field.member = field.label;
    }
    return conversation;
}

class StartWindowTest : public ::testing::Test {
protected:
    StartWindowTest()
        : session(SessionParts{dir.path(), {}, std::make_unique<test::ScriptedRandom>(),
                               std::make_unique<test::FixedClock>()},
                  dialogs)
        , window(session)
    {
    }

    const PersonProfile& profile() const { return session.conversation().profile; }

    // Members are built in the order declared here, whatever the constructor's list says: session
    // takes dir's path and dialogs, and window takes session, so each must follow what it uses.
    test::TempDir dir;
    test::RecordingDialogs dialogs;
    Session session;
    StartWindow window;
};

TEST(StartWindowLoad, EachOutcomeOfALoadHasItsWay)
{
    const struct {
        LoadOutcome outcome;
        StartNext next;
    } rows[] = {
        {LoadOutcome::Loaded, StartNext::LoadedPerson},
        {LoadOutcome::Cancelled, StartNext::Stay},
        {LoadOutcome::BadSignature, StartNext::Stay},
        {LoadOutcome::NotPersonFile, StartNext::Stay},
        {LoadOutcome::ReadError, StartNext::EndProgram},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(afterLoad(row.outcome), row.next) << static_cast<int>(row.outcome);
    }
}

// A load only hides the window; a file that cannot be read ends the program
// with the window as it is; any other failure stays, the profile as it was.
TEST_F(StartWindowTest, ALoadOpensTheConversationStaysOrEndsTheProgram)
{
    ASSERT_TRUE(persons::savePerson({"DORA", "F", {}, "PETS"}, dir.path()).saved);
    const std::string saved = test::readFile(dir / "DORA.PSN");
    // Only the first line is replaced; from the first CRLF on, the bytes are those of the saved
    // file, so the signature is all that differs.
    test::writeFile(dir / "ODD.PSN", "SOMETHING ELSE" + saved.substr(saved.find("\r\n")));
    const std::string notOurs = "This is not a RIXAM file!  I hope you didn't modify my files from a text editor.";
    const struct {
        const char* name;
        // The file dialog's answers in turn; a second entry is for a dialog shown again, as after
        // picking notes.txt.
        std::vector<std::optional<std::filesystem::path>> files;
        StartReaction reaction;
        std::string person;
        Lines messages;
    } rows[] = {
        {"saved", {dir / "DORA.PSN"}, {.window = Window::Hidden, .next = StartNext::LoadedPerson}, "DORA", {}},
        {"cancelled", {std::nullopt}, {}, "ANNE", {}},
        {"another kind, then cancelled", {dir / "notes.txt", std::nullopt}, {}, "ANNE",
         {"This is not a Rixam file!"}},
        {"signature differs", {dir / "ODD.PSN"}, {}, "ANNE", {notOurs}},
        {"cannot be read", {dir / "GONE.PSN"}, {.next = StartNext::EndProgram}, "ANNE", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one session and the first leaves DORA in it, so the profile is put back
        // before each load.
        session.conversation().profile = {"ANNE", "F", {}, ""};
        dialogs.messages.clear();
        dialogs.files.assign(row.files.begin(), row.files.end());
        EXPECT_EQ(window.loadPerson(), row.reaction);
        EXPECT_EQ(profile().name, row.person);
        // For a read error the row's messages are not consulted: only the number of messages and
        // the closing words are checked.
        if (row.reaction.next == StartNext::EndProgram) {
            ASSERT_EQ(dialogs.messages.size(), 1U);
            EXPECT_TRUE(dialogs.messages[0].ends_with("during load person, sob, sob, goodbye."));
        } else {
            EXPECT_EQ(dialogs.messages, row.messages);
        }
    }
}

// The window closes for good on a new person; a male person whose name was
// left empty keeps it open, a female one is ANONYMOUS.
TEST_F(StartWindowTest, ANewPersonOpensTheConversationUnlessAMaleNameWasLeftEmpty)
{
    const StartReaction opened{.window = Window::Unloaded, .next = StartNext::NewPerson};
    const struct {
        const char* sex;
        const char* typed;
        StartReaction reaction;
        // The whole profile afterwards. The typed name is trimmed and capitalised, "  john smith "
        // giving JOHN SMITH; a male without a name leaves the sex empty as well.
        PersonProfile person;
    } rows[] = {
        {"M", "  john smith ", opened, {"JOHN SMITH", "M", {}, ""}},
        {"M", "", {}, {"", "", {}, ""}},
        {"F", "", opened, {"ANONYMOUS", "F", {}, ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.sex) + " '" + row.typed + "'");
        session.conversation().profile = {};
        dialogs.answers = {row.typed};
        EXPECT_EQ(window.newPerson(row.sex), row.reaction);
        EXPECT_EQ(profile(), row.person);
    }
    // The prompts are not cleared between rows, so three in all means one for each row: an empty
    // name is not asked for again. The title before the bar is empty.
    EXPECT_EQ(dialogs.prompts, Lines(3, "|WHAT IS YOUR NAME?"));
}

TEST_F(StartWindowTest, TheDemosButtonIntroducesItItsPictureDoesNotAndReturnGoesToTheMenu)
{
    const auto introduced = window.watchDemo(DemoStart::Button);
    EXPECT_EQ(introduced.window, Window::Unloaded);
    EXPECT_EQ(introduced.next, StartNext::Demo);
    ASSERT_EQ(introduced.effects.size(), 1U);
    EXPECT_EQ(introduced.effects[0].kind, Effect::Kind::Message);
    EXPECT_TRUE(introduced.effects[0].text.starts_with("You will now enter Rix's thoughts."));

    EXPECT_EQ(window.watchDemo(DemoStart::Picture), (StartReaction{.window = Window::Unloaded, .next = StartNext::Demo}));
    EXPECT_EQ(window.returnToMenu(), (StartReaction{.window = Window::Unloaded, .next = StartNext::MainMenu}));
    // The introduction is handed back as an effect for the caller to show, so nothing may have
    // reached the session's dialogs.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartWindowTest, AKeyStartsTheCountsOverButTheNotNiceCountSexAndNameStay)
{
    session.conversation() = someoneWithCounts();
    window.keyDown();
    PersonCounts expected;
    expected.putDownCount = 14;
    EXPECT_EQ(profile(), (PersonProfile{"ANNE", "F", expected, "PETS"}));
}

TEST(StartWindow, TheMainMenusActivationStartsTheCountsAndTheSexOver)
{
    Conversation conversation = someoneWithCounts();
    mainMenuActivated(conversation);
    // Unlike keyDown, the activation clears putDownCount and the sex too, while ANNE and PETS
    // stay.
    EXPECT_EQ(conversation.profile, (PersonProfile{"ANNE", "", {}, "PETS"}));
}

}  // namespace
}  // namespace rixam::presentation
