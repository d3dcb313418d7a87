/*
 * Drives the main menu with scripted answers, draws, voice and help viewer, and checks what it
 * says, asks and returns. Leaving is a spoken line followed by a question box, both reached
 * through the interfaces handed to the menu. Messages, quitting and the animation's commands come
 * back as values instead, so the tests compare them directly. The animation's flows feed one menu
 * a series of events, since its reaction depends on what was playing before.
 */
#include "MainMenu.h"
#include "WindowTexts.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rixam::presentation {
namespace {

// Records what was said and waited for, each with the number of boxes shown
// before it, so that a test sees what came before the question and what after.
class RecordingVoice final : public PhraseVoice {
public:
    explicit RecordingVoice(const test::RecordingDialogs& dialogs) : m_dialogs(dialogs) {}
    void speakPhrase(std::string_view phrase) override { log.push_back(entry("say ", phrase)); }
    void waitUntilSpoken() override { log.push_back(entry("wait", "")); }

    std::vector<std::string> log;  // "<boxes shown>:say <phrase>" or "<boxes shown>:wait"

private:
    // The number of boxes is read at the moment of the call, so "0:say" means spoken before the
    // question and "1:say" after it. A copied number would stay at 0.
    std::string entry(std::string_view what, std::string_view phrase) const
    {
        return std::to_string(m_dialogs.shown.size()) + ":" + std::string(what) + std::string(phrase);
    }
    const test::RecordingDialogs& m_dialogs;
};

class ScriptedViewer final : public HelpViewer {
public:
    // Counts the attempt before answering, so failed openings are counted as well.
    bool openHelpDocument() override
    {
        ++opened;
        return opens;
    }
    bool opens = true;
    int opened = 0;
};

// The order of the members matters: voice refers to dialogs, and menu is built from all the
// others, so it comes last. Build a fresh one for each case and do not copy it, as the copy's
// voice would go on counting the first one's boxes.
struct Menu {
    Conversation conversation;
    test::RecordingDialogs dialogs;
    test::ScriptedRandom random;
    RecordingVoice voice{dialogs};
    ScriptedViewer viewer;
    MainMenu menu{conversation, dialogs, random, voice, viewer};
};

struct QuestionCase {
    const char* shown;
    const char* spoken;
};

// Each question owns a seventh of the draws, from just above its start to
// just below the next one's.
TEST(MainMenuTest, EachLeavingQuestionHasASeventhOfTheDrawsAndIsSpokenInShortBeforeItIsAsked)
{
    const QuestionCase questions[] = {
        {"Are you leaving so soon?", "Are you leaving so soon?"},
        {"Are you sure you want to leave?", "Are you sure?"},
        {"Don't leave me yet.  Are you leaving?  (Please say NO)", "Don't leave me yet!"},
        {"Sob.  But you can't leave.  I like talking to you.  Are you sure you want to leave?",
         "Sob, but you can't leave!"},
        {"Can't you stay just a little while longer?  Are you leaving?", "Can't you stay a little while longer?"},
        {"I don't want you to leave!  Are you leaving?", "I don't want you to leave!"},
        {"Please don't leave!  Are you leaving?", "Please don't leave!"},
    };
    for (int k = 0; k < 7; ++k) {
        // Tries both ends of each seventh; for k = 1 the draws are about 0.142857144 and
        // 0.285714285. The margin of 1e-9 keeps them off the border itself, where rounding could
        // pick either neighbour.
        for (const double draw : {k / 7.0 + 1e-9, (k + 1) / 7.0 - 1e-9}) {
            SCOPED_TRACE(testing::Message() << "question " << k << ", draw " << draw);
            Menu m;
            m.random.push(draw);
            m.dialogs.choices.push_back(Answer::No);
            EXPECT_TRUE(m.menu.leave().empty());
            EXPECT_EQ(m.random.draws(), 1);
            // The whole log is compared, so after No there is neither a good bye nor a wait.
            EXPECT_EQ(m.voice.log, std::vector<std::string>{std::string("0:say ") + questions[k].spoken});
            ASSERT_EQ(m.dialogs.shown.size(), 1U);
            EXPECT_EQ(m.dialogs.shown[0].text, questions[k].shown);
            EXPECT_EQ(m.dialogs.shown[0].title, "");
            EXPECT_EQ(m.dialogs.shown[0].buttons, Buttons::YesNo);
        }
    }
}

// Only Yes leaves: the good bye is said after the question and heard before
// the program ends. Anything else leaves the menu as it was.
TEST(MainMenuTest, YesSaysGoodByeAndEndsTheProgramAndNothingElseDoes)
{
    struct Case {
        Answer answer;
        std::vector<std::string> voice;
        Effects effects;
    };
    // The good bye carries a 1 because the box has been shown by then, and the wait must follow
    // it, or the program would end before the words are heard. None, like No, gives no effects.
    const Case cases[] = {
        {Answer::Yes, {"0:say Are you leaving so soon?", "1:say Good Bye", "1:wait"},
         {{.kind = Effect::Kind::QuitProgram}}},
        {Answer::No, {"0:say Are you leaving so soon?"}, {}},
        {Answer::None, {"0:say Are you leaving so soon?"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // No draw is pushed here, and the expected voice relies on that giving the first question,
        // the one for draws below 1/7.
        Menu m;
        m.conversation.profile = {"ANNE", "F", {}, "PETS"};
        m.dialogs.choices.push_back(c.answer);
        EXPECT_EQ(m.menu.leave(), c.effects);
        EXPECT_EQ(m.voice.log, c.voice);
        EXPECT_EQ(m.conversation.profile, (PersonProfile{"ANNE", "F", {}, "PETS"}));
    }
}

TEST(MainMenuTest, ActivationStartsTheProfileOverAndThePictureGreets)
{
    Menu m;
    m.conversation.profile = {"ANNE", "F", {}, "PETS"};
    m.conversation.profile.counts.swearCount = 3;
    // Activation clears the second field and the counts but keeps the first and last fields. The
    // reaction is dropped on purpose, as the animation has its own test below.
    static_cast<void>(m.menu.activate());
    EXPECT_EQ(m.conversation.profile, (PersonProfile{"ANNE", "", {}, "PETS"}));

    m.menu.greet();
    EXPECT_EQ(m.voice.log, std::vector<std::string>{"0:say Hello!  I am rixam.  How are you?"});
    // The greeting is fixed, so it takes no draw, and it asks nothing, so no box appears.
    EXPECT_EQ(m.random.draws(), 0);
    EXPECT_TRUE(m.dialogs.shown.empty());
}

TEST(MainMenuTest, TheSpeechNoteIsOneBoxWithItsOwnTitle)
{
    Menu m;
    const auto effects = m.menu.speechNote().effects;
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0].kind, Effect::Kind::Message);
    EXPECT_EQ(effects[0].title, "MONOLOG (PLEASE READ)");
    // Start, middle and end are each compared as they stand. The second piece spans a full stop
    // and two spaces, which must come from the text itself, since joining adds nothing.
    const auto& text = effects[0].text;
    // The pieces are joined without separators.
    EXPECT_TRUE(text.starts_with("Monolog is program that will let Rix or other programs speak through your sound "
                                 "card.  Monolog comes with many computers."));
    EXPECT_NE(text.find("at your software store.  If you have Monolog"), std::string::npos);
    EXPECT_NE(text.find("But you should run it manually from it's program group."), std::string::npos);
    EXPECT_TRUE(text.ends_with("your startup group (Read your Windows maunal) and it will load every time you start "
                               "Windows."));
}

// The menu's animation, event by event: what the player is told and which
// boxes show after each.
enum class Event { StartUp, Activate, Finished, Failed, HideForWindow, AboutOpens, AboutCloses, SpeechNote };

// One event and the whole reaction expected to it. Messages default to none, so a row that lists
// none also asserts that the menu stays silent.
struct Step {
    Event event;
    std::vector<AnimationCommand> animation;
    std::vector<std::string> messages = {};
    int error = 0;  // of Failed
};

// Turns a row of the table into the matching call; the error number is passed on for Failed alone.
// The switch has no default, so that a compiler can warn about a new event, and the return after
// it covers a value outside the enumeration.
MenuReaction happen(MainMenu& menu, const Step& step)
{
    switch (step.event) {
    case Event::StartUp:
        return menu.startUp();
    case Event::Activate:
        return menu.activate();
    case Event::Finished:
        return menu.animationFinished();
    case Event::Failed:
        return menu.animationFailed(step.error);
    case Event::HideForWindow:
        return menu.hideForWindow();
    case Event::AboutOpens:
        return menu.aboutBoxOpening();
    case Event::AboutCloses:
        return menu.aboutBoxClosed();
    case Event::SpeechNote:
        return menu.speechNote();
    }
    return {};
}

// The same event gets different answers depending on what is playing. Activation leaves a running
// intro alone but otherwise starts the menu's animation, and the end of the intro starts that
// animation while the end of the animation itself does nothing.
TEST(MainMenuTest, TheIntroPlaysOnceThenTheMenusAnimationLoops)
{
    using enum AnimationCommand;
    const std::string apology321 = "Umm, like I can't show my animation because of error 321.  So tell my programmer.  "
                                   "Everything else should work exept my facny introduction. (sob)";
    const std::string missing = "HEY!  I just figured out what the error was.  Someone deleted my animation file!!  "
                                "Now who would do that? My animaiton was called RIXINTRO.FLI and I can't find it in "
                                "my directory.  Do you know where it is?";
    const std::string apology62 = "Umm, like I can't show my animation because of error 62.  So tell my programmer.  "
                                  "Everything else should work exept my facny introduction. (sob)";
    // Opening comes before playing, and both are expected on each start, even when the menu's
    // animation was already opened before.
    const std::vector<AnimationCommand> loop = {OpenMenuLoop, Play};
    const std::string note = std::string(kSpeechNote);
    struct Flow {
        const char* name;
        std::vector<Step> steps;
    };
    // Error 321 brings the apology and the message about the missing file, while 62 brings the
    // apology alone. Failures count only while the intro is current: after Stop, or once the
    // menu's animation has taken over, 322 yields no message and no command. A Finished that
    // arrives after Stop is ignored too, so it cannot start the menu's animation behind another
    // window.
    const Flow flows[] = {
        {"a good intro, activated while it plays and after",
         {{Event::StartUp, {OpenIntro, Play}},
          {Event::Activate, {}},
          {Event::Finished, loop},
          {Event::Activate, loop},
          {Event::Finished, {}}}},
        {"a missing intro: both messages, the player disabled, the menu's animation on activation",
         {{Event::StartUp, {OpenIntro, Play}},
          {Event::Failed, {Disable}, {apology321, missing}, 321},
          {Event::Activate, loop}}},
        {"an intro cut short: the apology alone; the menu's animation failing needs nothing",
         {{Event::StartUp, {OpenIntro, Play}},
          {Event::Failed, {Disable}, {apology62}, 62},
          {Event::Activate, loop},
          {Event::Failed, {}, {}, 322}}},
        {"Start or Help end the intro: it is not reported or followed once it is stopped",
         {{Event::StartUp, {OpenIntro, Play}},
          {Event::HideForWindow, {Stop}},
          {Event::Failed, {}, {}, 322},
          {Event::Finished, {}},
          {Event::Activate, loop},
          {Event::HideForWindow, {Stop}}}},
        {"the about box pauses the intro, which goes on after it",
         {{Event::StartUp, {OpenIntro, Play}},
          {Event::AboutOpens, {Pause, Hide}},
          {Event::AboutCloses, {Show, Play}},
          {Event::Activate, {}},
          {Event::Finished, loop}}},
        {"the speech note disables the intro: the next activation plays the menu's animation",
         {{Event::StartUp, {OpenIntro, Play}},
          {Event::SpeechNote, {Stop, Disable}, {note}},
          {Event::Finished, {}},
          {Event::Activate, loop},
          {Event::SpeechNote, {Stop, Disable}, {note}}}},
    };
    for (const auto& flow : flows) {
        SCOPED_TRACE(flow.name);
        // A new menu for each flow but the same one for its steps, as each step builds on the
        // state the earlier ones left.
        Menu m;
        for (std::size_t k = 0; k < flow.steps.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "step " << k);
            const auto reaction = happen(m.menu, flow.steps[k]);
            EXPECT_EQ(reaction.animation, flow.steps[k].animation);
            // The texts are gathered in order and compared as a whole, so a surplus message fails
            // as surely as a lacking one, and the apology must come before the explanation.
            std::vector<std::string> messages;
            for (const auto& effect : reaction.effects) {
                EXPECT_EQ(effect.kind, Effect::Kind::Message);
                messages.push_back(effect.text);
            }
            EXPECT_EQ(messages, flow.steps[k].messages);
        }
        // Messages travel only as effects here; a box opened directly or a spoken line would tell
        // the user twice.
        EXPECT_TRUE(m.dialogs.shown.empty());
        EXPECT_TRUE(m.voice.log.empty());
    }
}

TEST(MainMenuTest, DetailedHelpOpensTheDocumentOrSaysWhyNot)
{
    Menu m;
    EXPECT_TRUE(m.menu.detailedHelp().empty());
    m.viewer.opens = false;
    EXPECT_EQ(m.menu.detailedHelp(),
              (Effects{{.kind = Effect::Kind::Message,
                        .text = "Could not find Write.  Please open README.WRI from WRITE to get help."}}));
    // Both calls reached the viewer: an opening is tried anew each time, and the failed one is not
    // repeated.
    EXPECT_EQ(m.viewer.opened, 2);
    EXPECT_TRUE(m.voice.log.empty());
}

}  // namespace
}  // namespace rixam::presentation
