#include "MainMenu.h"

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
    std::string entry(std::string_view what, std::string_view phrase) const
    {
        return std::to_string(m_dialogs.shown.size()) + ":" + std::string(what) + std::string(phrase);
    }
    const test::RecordingDialogs& m_dialogs;
};

class ScriptedViewer final : public HelpViewer {
public:
    bool openHelpDocument() override
    {
        ++opened;
        return opens;
    }
    bool opens = true;
    int opened = 0;
};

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
        for (const double draw : {k / 7.0 + 1e-9, (k + 1) / 7.0 - 1e-9}) {
            SCOPED_TRACE(testing::Message() << "question " << k << ", draw " << draw);
            Menu m;
            m.random.push(draw);
            m.dialogs.choices.push_back(Answer::No);
            EXPECT_TRUE(m.menu.leave().empty());
            EXPECT_EQ(m.random.draws(), 1);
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
    const Case cases[] = {
        {Answer::Yes, {"0:say Are you leaving so soon?", "1:say Good Bye", "1:wait"},
         {{.kind = Effect::Kind::QuitProgram}}},
        {Answer::No, {"0:say Are you leaving so soon?"}, {}},
        {Answer::None, {"0:say Are you leaving so soon?"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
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
    m.menu.activate();
    EXPECT_EQ(m.conversation.profile, (PersonProfile{"ANNE", "", {}, "PETS"}));

    m.menu.greet();
    EXPECT_EQ(m.voice.log, std::vector<std::string>{"0:say Hello!  I am rixam.  How are you?"});
    EXPECT_EQ(m.random.draws(), 0);
    EXPECT_TRUE(m.dialogs.shown.empty());
}

TEST(MainMenuTest, TheSpeechNoteIsOneBoxWithItsOwnTitle)
{
    Menu m;
    const auto effects = m.menu.speechNote();
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0].kind, Effect::Kind::Message);
    EXPECT_EQ(effects[0].title, "MONOLOG (PLEASE READ)");
    const auto& text = effects[0].text;
    // The pieces are joined without separators.
    EXPECT_TRUE(text.starts_with("Monolog is program that will let Rix or other programs speak through your sound "
                                 "card.  Monolog comes with many computers."));
    EXPECT_NE(text.find("at your software store.  If you have Monolog"), std::string::npos);
    EXPECT_NE(text.find("But you should run it manually from it's program group."), std::string::npos);
    EXPECT_TRUE(text.ends_with("your startup group (Read your Windows maunal) and it will load every time you start "
                               "Windows."));
}

TEST(MainMenuTest, DetailedHelpOpensTheDocumentOrSaysWhyNot)
{
    Menu m;
    EXPECT_TRUE(m.menu.detailedHelp().empty());
    m.viewer.opens = false;
    EXPECT_EQ(m.menu.detailedHelp(),
              (Effects{{.kind = Effect::Kind::Message,
                        .text = "Could not find Write.  Please open README.WRI from WRITE to get help."}}));
    EXPECT_EQ(m.viewer.opened, 2);
    EXPECT_TRUE(m.voice.log.empty());
}

}  // namespace
}  // namespace rixam::presentation
