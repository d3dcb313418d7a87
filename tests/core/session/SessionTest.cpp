// The flows a front end runs around a conversation, with scripted dialogs.

#include "session/Session.h"

#include "persons/PersonFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace rixam {
namespace {

using Lines = std::vector<std::string>;

// Gives each test its own temporary directory, recording dialogs and a session built over both.
// Tests that walk a table make a new session and new dialogs per case instead, so that no recorded
// message or profile value carries over from one case to the next.
class SessionTest : public ::testing::Test {
protected:
    // Each call makes a new scripted random source and a new fixed clock, so sessions share
    // neither and replies don't vary with chance or the time of day.
    SessionParts parts(std::filesystem::path directory)
    {
        return {std::move(directory), {}, std::make_unique<test::ScriptedRandom>(),
                std::make_unique<test::FixedClock>()};
    }

    test::TempDir dir;
    test::RecordingDialogs dialogs;
    // Declared last because its initializer uses dir and dialogs: members are built in declaration
    // order and destroyed in reverse, so both outlive the session.
    Session session{parts(dir.path()), dialogs};
};

TEST_F(SessionTest, ANewPersonGetsTheNameRulesAndTheirMessages)
{
    struct Case {
        std::string typed;
        std::string sex;
        bool created;
        std::string name;
        std::string sexAfter;
        Lines messages;
    };
    // The typed name is trimmed and upper-cased. An empty one is refused for "M" but becomes
    // ANONYMOUS for "F", and the program's own name is swapped for NIX with a message.
    const Case cases[] = {
        {"  john smith ", "M", true, "JOHN SMITH", "M", {}},
        {"", "M", false, "", "F", {}},  // the start window stays; the sex is not touched
        {"", "F", true, "ANONYMOUS", "F", {"Your name is ANONYMOUS."}},
        {"rixanne", "M", true, "NIX", "M", {"That can't be your name.  THAT'S MY NAME!  I'll call you NIX."}},
    };
    for (const auto& c : cases) {
        test::RecordingDialogs scripted;
        Session fresh{parts(dir.path()), scripted};
        // Set beforehand so that an untouched value can be told from a written one: the refused
        // case passes "M" and must still find "F". The love count of 2 must survive in each case,
        // created or not.
        fresh.conversation().profile.sex = "F";
        fresh.conversation().profile.counts.loveCount = 2;
        EXPECT_EQ(fresh.startNewPerson(c.typed, c.sex), c.created) << c.typed;
        EXPECT_EQ(fresh.conversation().profile.name, c.name) << c.typed;
        EXPECT_EQ(fresh.conversation().profile.sex, c.sexAfter) << c.typed;
        EXPECT_EQ(fresh.conversation().profile.counts.loveCount, 2) << c.typed;
        EXPECT_EQ(scripted.messages, c.messages) << c.typed;
    }
}

TEST_F(SessionTest, TheNewPersonsNameIsAskedInAnInputBoxWithoutATitle)
{
    dialogs.answers.push_back("anne");
    EXPECT_TRUE(session.askNewPerson("F"));
    // The bar follows an empty title in the recorded prompt.
    EXPECT_EQ(dialogs.prompts, Lines{"|WHAT IS YOUR NAME?"});
    EXPECT_EQ(session.conversation().profile.name, "ANNE");
}

TEST_F(SessionTest, LoadingAsksAgainUntilAPersonFileIsChosen)
{
    PersonProfile saved{"ANNE", "F", {}, "PETS"};
    saved.counts.insultCount = 3;
    ASSERT_TRUE(persons::savePerson(saved, dir.path()).saved);
    // NOTES.TXT is never written to the directory, so its refusal can't depend on its content. The
    // refusal brings the message and a second request, which takes ANNE.PSN.
    dialogs.files = {dir / "NOTES.TXT", dir / "ANNE.PSN"};

    EXPECT_EQ(session.askAndLoadPerson(), LoadOutcome::Loaded);
    // The extra parentheses keep the macro from reading the comma inside the braces as one between
    // its own arguments.
    EXPECT_EQ(dialogs.fileRequests, (Lines{"Load Rixam saved person", "Load Rixam saved person"}));
    EXPECT_EQ(dialogs.messages, Lines{"This is not a Rixam file!"});
    EXPECT_EQ(session.conversation().profile, saved);
}

TEST_F(SessionTest, ACancelledOrFailedLoadLeavesTheProfileAlone)
{
    std::string fifteenLines;
    for (int line = 0; line < 15; ++line) {
        fifteenLines += "0\r\n";
    }
    test::writeFile(dir / "OTHER.PSN", fifteenLines);  // no signature
    // The first 40 characters of a proper person file, so it breaks off early and counts as a read
    // error, not as a bad signature.
    test::writeFile(dir / "SHORT.PSN", persons::personFileText({"ANNE", "F", {}, ""}).substr(0, 40));
    struct Case {
        std::optional<std::filesystem::path> chosen;
        LoadOutcome outcome;
        std::size_t messages;
    };
    // A cancelled choice is silent, while a failed one shows exactly one message. The limit lies
    // between three characters ("A.P", taken as a cancel) and four ("APSN", tried and not
    // readable).
    const Case cases[] = {
        {std::nullopt, LoadOutcome::Cancelled, 0},
        {"A.P", LoadOutcome::Cancelled, 0},  // shorter than any file name
        {"APSN", LoadOutcome::ReadError, 1},   // four characters are a choice
        {dir / "OTHER.PSN", LoadOutcome::BadSignature, 1},
        {dir / "SHORT.PSN", LoadOutcome::ReadError, 1},
        {dir / "MISSING.PSN", LoadOutcome::ReadError, 1},
    };
    for (const auto& c : cases) {
        test::RecordingDialogs scripted;
        Session fresh{parts(dir.path()), scripted};
        // Differs from the ANNE in SHORT.PSN, so a load that stored the name before failing would
        // show.
        fresh.conversation().profile.name = "JOHN";
        scripted.files.push_back(c.chosen);
        EXPECT_EQ(fresh.askAndLoadPerson(), c.outcome);
        EXPECT_EQ(scripted.messages.size(), c.messages);
        EXPECT_EQ(fresh.conversation().profile.name, "JOHN");
    }
}

TEST_F(SessionTest, ActivationCreatesTheKnowledgeFileOnlyWhileLearningIsOn)
{
    // The switched-off half must run first: once an activation has made LEARN.DAT, its absence
    // could no longer be checked.
    session.setLearning(false);
    EXPECT_EQ(session.activate().greeting,
              (Lines{"I AM NOT A COMPUTER.  I AM A HUMAN.", "I WILL BE INSULTED IF YOU CALL ME A COMPUTER"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "LEARN.DAT"));
    session.setLearning(true);
    EXPECT_EQ(session.activate().knowledgeFileError, "");
    EXPECT_TRUE(std::filesystem::exists(dir / "LEARN.DAT"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// What a killed program left behind goes when the window becomes active.
TEST_F(SessionTest, ActivationRemovesTheFilesAKilledProgramLeft)
{
    // Two dot-names built around a data file's name with a random-looking ending, and one fixed
    // name; all three must go.
    for (const char* name : {".LEARN.DAT.a1B2c3", ".ANNE.PSN.Zz9Yy8", "LEARNTMP.TMP"}) {
        test::writeFile(dir / name, "x");
    }
    test::writeFile(dir / "ANNE.PSN", "kept");
    session.activate();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        left.push_back(entry.path().filename().string());
    }
    // A directory iterator gives entries in no set order, so they are sorted before comparing.
    std::sort(left.begin(), left.end());
    // LEARN.DAT was not there before: this activation created it, since a session starts with
    // learning on.
    EXPECT_EQ(left, (Lines{"ANNE.PSN", "LEARN.DAT"}));
}

TEST_F(SessionTest, DeactivationClearsTheCountsAndTheSexOnly)
{
    // A reference to the live profile, so the comparison after deactivate() sees what that call
    // changed.
    auto& profile = session.conversation().profile;
    profile = {"ANNE", "F", {}, "PETS"};
    profile.counts.swearCount = 4;
    session.conversation().nextTopic = "HOBBY";
    session.deactivate();
    EXPECT_EQ(profile, (PersonProfile{"ANNE", "", {}, "PETS"}));
    EXPECT_EQ(session.conversation().nextTopic, "HOBBY");
}

TEST_F(SessionTest, TurningTheLearningSwitchSaysWhatChanged)
{
    // Unlike setLearning, which shows no message in the activation test, this call reports each
    // change in a dialog.
    session.switchLearning(false);
    session.switchLearning(true);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // rfind with position 0 can match only at the start, so this checks how the message begins and
    // leaves the rest open.
    EXPECT_EQ(dialogs.messages[0].rfind("YOU JUST TURNED OFF TEACHING AND LEARNING", 0), 0u);
    EXPECT_EQ(dialogs.messages[1],
              "LEARNING AND TEACHING IS NOW ENABLED.  YOU CAN CLICK TEACH RIX TO TEACH RIX NEW THINGS.");
    EXPECT_TRUE(session.conversation().learning);
}

TEST_F(SessionTest, LeavingAsksWhetherToSave)
{
    using Outcome = Leaving::Outcome;
    struct Case {
        Answer answer;
        Outcome outcome;
        LeaveChoice done;
        bool saved;
        std::string lastMessage;
    };
    // With Answer::None the last message is still the question, so leaving that way says nothing
    // more and saves nothing.
    const Case cases[] = {
        {Answer::Yes, Outcome::Left, LeaveChoice::Save, true, "Thank you for saying yes.  Your file was saved as ANNE.PSN"},
        {Answer::No, Outcome::Left, LeaveChoice::Summary, false,
         "SOB, Since you're erasing my memory I'll tell you my entire memory of this conversation: Your name is ANNE.  "
         "You were very kind and fun to talk to, I enjoyed talking to you very much.  "},
        {Answer::Cancel, Outcome::Stay, LeaveChoice::None, false, "I'm so glad you aren't leaving yet!"},
        {Answer::None, Outcome::Left, LeaveChoice::None, false, "Would you like me to save you in my memory?"},
    };
    for (const auto& c : cases) {
        // A directory per case, or the ANNE.PSN saved by the Yes case would still be there when
        // the No case expects none.
        test::TempDir home;
        test::RecordingDialogs scripted;
        Session fresh{parts(home.path()), scripted};
        fresh.conversation().profile.name = "ANNE";
        scripted.choices.push_back(c.answer);

        const auto leaving = fresh.leave(LeaveChoice::Ask);
        EXPECT_EQ(leaving.outcome, c.outcome);
        EXPECT_EQ(leaving.done, c.done);
        EXPECT_EQ(std::filesystem::exists(home / "ANNE.PSN"), c.saved);
        // Stops here if nothing was shown, because front() on an empty vector is undefined.
        ASSERT_FALSE(scripted.shown.empty());
        const auto& question = scripted.shown.front();
        EXPECT_EQ(question.text, "Would you like me to save you in my memory?");
        EXPECT_EQ(question.title, "YOU CLICKED EXIT");
        EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(scripted.messages.back(), c.lastMessage);
    }
}

TEST_F(SessionTest, AFailedSaveSaysSoAndNotThatTheFileWasSaved)
{
    // A regular file stands where the session expects its directory, so nothing can be created
    // inside it, whatever the user's permissions.
    test::writeFile(dir / "FILE", "not a directory");
    Session inFile{parts(dir / "FILE"), dialogs};
    inFile.conversation().profile.name = "ANNE";
    const auto leaving = inFile.leave(LeaveChoice::Save);
    EXPECT_EQ(leaving.outcome, Leaving::Outcome::SaveFailed);
    EXPECT_NE(leaving.error, "");
    // The whole list is compared: a choice of Save given up front skips the question, and no
    // thank-you follows the failure.
    EXPECT_EQ(dialogs.messages, (Lines{"File may have not been saved.  Please tell the programmer."}));
}

TEST_F(SessionTest, LeavingTheDemoAsksNothingAndEndsIt)
{
    // Set directly, without startDemo(), so the dialogs and the directory stay untouched until
    // leave() runs.
    session.conversation().demo = true;
    const auto leaving = session.leave(LeaveChoice::Ask);
    EXPECT_EQ(leaving.outcome, Leaving::Outcome::Left);
    EXPECT_EQ(leaving.done, LeaveChoice::None);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(session.conversation().demo);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(SessionTest, TheDemoOpensWithARemarkAndTheTwoPersonasTakeTurns)
{
    // A draw of 0 everywhere: the first remark of the first group.
    EXPECT_EQ(session.startDemo(), (Lines{"", "DO YOU LIKE TALKING TO ME?"}));
    const auto& conversation = session.conversation();
    EXPECT_TRUE(conversation.demo);
    EXPECT_FALSE(conversation.learning);
    EXPECT_EQ(conversation.relayReply, "DO YOU LIKE TALKING TO ME?");
    EXPECT_EQ(conversation.profile.sex, "F");
    EXPECT_EQ(conversation.profile.name, "RIXA");

    struct Tick {
        std::string speaker;  // who answered
        std::string persona;  // shown afterwards
        std::string otherSide;
        std::string sex;
    };
    // The profile holds the side being talked to, so its name is the persona not shown. The first
    // tick leaves RIXAM in place and only turns the sex from F to M; from then on the persona
    // changes each tick, and whoever was shown after one tick answers in the next.
    const Tick ticks[] = {
        {"RIXAM", "RIXAM", "RIXA", "M"},
        {"RIXAM", "RIXA", "RIXAM", "F"},
        {"RIXA", "RIXAM", "RIXA", "M"},
        {"RIXAM", "RIXA", "RIXAM", "F"},
    };
    for (const auto& tick : ticks) {
        // Copied before the tick, since conversation refers to live state and demoTick() may
        // replace the remark; it names the failing exchange.
        const std::string answered = conversation.relayReply;
        const auto exchange = session.demoTick();
        EXPECT_EQ(exchange.speaker, tick.speaker);
        EXPECT_EQ(session.demoPersona(), tick.persona);
        EXPECT_EQ(conversation.profile.name, tick.otherSide);
        EXPECT_EQ(conversation.profile.sex, tick.sex);
        EXPECT_TRUE(exchange.result.displayCleared);
        EXPECT_FALSE(exchange.result.display.empty()) << answered;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace rixam
