/*
 * Tests the conversation window without a screen: a call changes the state that state() shows and
 * returns the effects a front end has to carry out, and the tests check both. The fixture puts a
 * session for ANNE in a fresh directory, with scripted random numbers, a fixed clock and dialogs
 * that record their messages. Activation prints the greeting and, outside the demo, turns learning
 * on, while deactivation clears the display, so the order of these calls decides what a test sees.
 * The functions for speech, keys and marked button letters are tested beside it and need no
 * session.
 */
#include "ConversationWindow.h"
#include "StartWindow.h"

#include "TestSupport.h"

#include "util/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rixam::presentation {
namespace {

using Kind = Effect::Kind;
using Lines = std::vector<std::string>;

// Activation prints these two lines under whatever the window already shows, so they end several
// of the expected displays.
const Lines kGreeting = {"I AM NOT A COMPUTER.  I AM A HUMAN.", "I WILL BE INSULTED IF YOU CALL ME A COMPUTER"};
// Shown when the switch goes from off to on, by a click or by an activation; an activation that
// finds it on already shows nothing.
constexpr std::string_view kLearningOn =
    "LEARNING AND TEACHING IS NOW ENABLED.  YOU CAN CLICK TEACH RIX TO TEACH RIX NEW THINGS.";
constexpr std::string_view kLearningOff =
    "YOU JUST TURNED OFF TEACHING AND LEARNING, RIX WILL NOT USE WHAT YOU TAUGHT HIM AND YOU CAN NOT TEACH HIM "
    "NEW THINGS UNLESS YOU RE ENABLE THIS FUNCTION.";

// Reduces the effects to their kinds in order, so a test can compare a whole sequence at once and
// look at the texts only where they matter.
std::vector<Kind> kinds(const Effects& effects)
{
    std::vector<Kind> result;
    for (const auto& effect : effects) {
        result.push_back(effect.kind);
    }
    return result;
}

class ConversationWindowTest : public ::testing::Test {
protected:
    ConversationWindowTest()
    {
        auto scripted = std::make_unique<test::ScriptedRandom>();
        // The pointer is taken before the session becomes the owner of the random source. It stays
        // valid only as long as the session lives.
        random = scripted.get();
        session = std::make_unique<Session>(
            SessionParts{dir.path(), {}, std::move(scripted), std::make_unique<test::FixedClock>()}, dialogs);
        // The profile is filled in directly, without the steps of a new person. The name comes
        // back in replies such as HI ANNE and in the file name ANNE.PSN.
        session->conversation().profile.name = "ANNE";
        session->conversation().profile.sex = "F";
        window = std::make_unique<ConversationWindow>(*session, pokes);
        // Showing the window asks only for the input focus; the greeting and the learning box wait
        // for activate(). The check is an EXPECT because GoogleTest's ASSERT macros return from
        // the function, which a constructor does not allow.
        EXPECT_EQ(kinds(window->showPerson()), (std::vector{Kind::FocusInput}));
    }

    const ConversationState& state() const { return window->state(); }

    // Members are destroyed in reverse order, so the window goes before the pokes and the session
    // it was given, and the session before its dialogs and directory. Keep a new member below
    // whatever it refers to.
    test::TempDir dir;
    test::RecordingDialogs dialogs;
    test::ScriptedRandom* random = nullptr;
    std::unique_ptr<Session> session;
    Pokes pokes;
    std::unique_ptr<ConversationWindow> window;
};

// Each opening in its steps: what is greeted and printed, and the effects of
// all its steps in their order.
TEST(ConversationOpeningTest, EachStartOpensTheWindowInItsOrder)
{
    using Step = OpeningStep;
    const Lines demoOpening = {"", "I THINK I'M REALLY ALIVE, I CAN REALLY THINK!! OR MAYBE I JUST",
                               "THINK THAT I REALLY THINK."};
    // One way into the window: the steps opening() has to give, the effects of all of them joined
    // together, and the state, boxes and name that are left after the last.
    struct Row {
        StartNext next;
        std::vector<Step> steps;
        std::vector<Kind> effects;
        Lines display;
        bool demo;
        LearningSwitch learning;
        Lines messages;
        std::string userName;
    };
    const Lines learningOn{std::string(kLearningOn)};
    const std::vector<Row> rows = {
        {StartNext::NewPerson, {Step::GreetNewPerson, Step::Show, Step::Activate},
         {Kind::FocusInput, Kind::StartFace}, {"", "HI!  TYPE TO ME.", kGreeting[0], kGreeting[1]}, false,
         LearningSwitch::On, learningOn, "ANNE"},
        {StartNext::LoadedPerson, {Step::Show, Step::Activate}, {Kind::FocusInput, Kind::StartFace}, kGreeting,
         false, LearningSwitch::On, learningOn, "ANNE"},
        // The persona opens the demo before the window greets; the switch is
        // grey from the activation on, without a word.
        {StartNext::Demo, {Step::Show, Step::StartDemo, Step::Activate},
         {Kind::FocusInput, Kind::StartDemoClock, Kind::StartFace},
         {demoOpening[0], demoOpening[1], demoOpening[2], kGreeting[0], kGreeting[1]}, true, LearningSwitch::Grey,
         {}, "RIXA"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.next));
        test::TempDir dir;
        test::RecordingDialogs dialogs;
        auto random = std::make_unique<test::ScriptedRandom>();
        // Group 5, remark 5: a remark of two lines.
        random->pushNearest(5, 7);
        random->pushNearest(5, 7);
        // The random source is handed over here, so its numbers have to be pushed before this
        // line.
        Session session({dir.path(), {}, std::move(random), std::make_unique<test::FixedClock>()}, dialogs);
        session.conversation().profile.name = "ANNE";
        Pokes pokes;
        ConversationWindow window(session, pokes);

        const auto steps = ConversationWindow::opening(row.next);
        EXPECT_EQ(steps, row.steps);
        std::vector<Kind> effects;
        for (const auto step : steps) {
            const auto more = kinds(window.open(step));
            effects.insert(effects.end(), more.begin(), more.end());
        }
        EXPECT_EQ(effects, row.effects);
        EXPECT_EQ(window.state().display, row.display);
        EXPECT_EQ(window.state().demo, row.demo);
        // The window and the session each hold a demo flag, and the two have to agree.
        EXPECT_EQ(session.conversation().demo, row.demo);
        EXPECT_TRUE(window.state().active);
        EXPECT_EQ(window.state().learning, row.learning);
        EXPECT_EQ(dialogs.messages, row.messages);
        EXPECT_EQ(window.state().userName, row.userName);
    }
    // A start window that goes elsewhere opens nothing.
    for (const auto next : {StartNext::Stay, StartNext::MainMenu, StartNext::EndProgram}) {
        EXPECT_TRUE(ConversationWindow::opening(next).empty());
    }
}

TEST_F(ConversationWindowTest, TheLearningSwitchHasThreeStatesAndTeachFollowsIt)
{
    // The fixture has shown the window but not activated it, so the switch is still in its first
    // state.
    EXPECT_EQ(state().learning, LearningSwitch::Off);
    // The first activation switches learning on, with its word, and greets.
    EXPECT_EQ(kinds(window->activate()), (std::vector{Kind::StartFace}));
    EXPECT_EQ(dialogs.messages, Lines{std::string(kLearningOn)});
    EXPECT_EQ(state().display, kGreeting);
    EXPECT_EQ(state().learning, LearningSwitch::On);
    EXPECT_TRUE(state().teachEnabled);

    window->switchLearning(false);
    EXPECT_EQ(state().learning, LearningSwitch::Off);
    EXPECT_FALSE(state().teachEnabled);
    // The switch is more than a picture: the session's own learning flag has to move with it, as
    // does the Teach button.
    EXPECT_FALSE(session->conversation().learning);
    EXPECT_EQ(dialogs.messages.back(), kLearningOff);
    window->switchLearning(true);
    EXPECT_EQ(state().learning, LearningSwitch::On);
    EXPECT_TRUE(state().teachEnabled);
    EXPECT_TRUE(session->conversation().learning);
    EXPECT_EQ(dialogs.messages.back(), kLearningOn);
    window->switchLearning(false);

    // Coming back from another window turns it on again; already on, nothing is said.
    window->deactivate();
    window->activate();
    EXPECT_EQ(state().learning, LearningSwitch::On);
    // The five boxes are on at the first activation, then off, on and off by clicks, and on again
    // at this return. The later checks for 5 show that nothing more was said.
    EXPECT_EQ(dialogs.messages.size(), 5U);
    window->deactivate();
    window->activate();
    EXPECT_EQ(dialogs.messages.size(), 5U);

    // The demo greys it, and a click cannot take it out of grey.
    window->startDemo();
    EXPECT_EQ(state().learning, LearningSwitch::Grey);
    EXPECT_FALSE(state().teachEnabled);
    window->switchLearning(true);
    EXPECT_EQ(state().learning, LearningSwitch::Grey);
    // Grey also means that the session no longer learns, although learning was on when the demo
    // began.
    EXPECT_FALSE(session->conversation().learning);
    EXPECT_EQ(dialogs.messages.size(), 5U);
}

TEST_F(ConversationWindowTest, AnotherWindowClearsTheWindowAndTheNextActivationGreetsAgain)
{
    window->greetNewPerson();
    window->activate();
    EXPECT_EQ(state().display, (Lines{"", "HI!  TYPE TO ME.", kGreeting[0], kGreeting[1]}));
    window->turn("HELLO");
    // A count other than zero, so that the reset made by deactivate() can be seen.
    session->conversation().profile.counts.insultCount = 2;

    const auto gone = window->deactivate();
    ASSERT_EQ(kinds(gone), (std::vector{Kind::SetInput, Kind::StopFace}));
    // The empty text tells the front end to clear the input box, so a half-typed line does not
    // outlast the change of window.
    EXPECT_EQ(gone[0].text, "");
    EXPECT_FALSE(state().active);
    EXPECT_TRUE(state().display.empty());
    EXPECT_EQ(session->conversation().profile.counts, PersonCounts{});
    EXPECT_EQ(session->conversation().profile.sex, "");

    // Learning was on already: greeted again, without its word.
    EXPECT_EQ(kinds(window->activate()), (std::vector{Kind::StartFace}));
    // The new person's greeting and the turn do not come back; only the activation's own two lines
    // are printed.
    EXPECT_EQ(state().display, kGreeting);
    EXPECT_EQ(dialogs.messages, Lines{std::string(kLearningOn)});
}

TEST_F(ConversationWindowTest, ATurnShowsItsLinesFromTheFirstSpeaksInSmallLettersAndSelectsTheInput)
{
    window->activate();
    const auto effects = window->turn("HELLO");
    EXPECT_EQ(state().secret, "X");
    EXPECT_EQ(state().display, (Lines{"", "HI ANNE"}));
    ASSERT_EQ(kinds(effects), (std::vector{Kind::Speak, Kind::SelectInput}));
    // The blank line and the reply are spoken as one text, with a comma ahead of the reply.
    EXPECT_EQ(effects[0].text, ",hi anne");

    // More lines than the display holds (it holds about twelve): the turn
    // replaces what was shown, and every line is kept in order from the
    // first, which the display shows at its top.
    std::string many;
    // Twenty sentences in a single line, each with an answer of its own, are enough to outgrow the
    // display. Only a lower limit is checked, so the exact number of lines stays free.
    for (int i = 0; i < 20; ++i) {
        many += "HELLO. ";
    }
    window->turn(many);
    ASSERT_GE(state().display.size(), 20U);
    EXPECT_EQ(Lines(state().display.begin(), state().display.begin() + 2), (Lines{"", "HI ANNE"}));
    window->turn("x");
    EXPECT_EQ(state().display, (Lines{"", "TALK TO ME DON'T BE SHY."}));

    // The same lines again come from a cleared display: a front end sees
    // the count of clearings move and shows (and says) them again.
    const unsigned clears = state().displayClears;
    window->turn("x");
    EXPECT_EQ(state().display, (Lines{"", "TALK TO ME DON'T BE SHY."}));
    EXPECT_EQ(state().displayClears, clears + 1);
}

TEST_F(ConversationWindowTest, ATurnThatEndsTheProgramQuitsWithoutSavingOrSelecting)
{
    // A row names the counter by a pointer to member and gives the value it has before the turn.
    // The counter starts high enough that a single line ends the program, without a long run of
    // insults first.
    const struct {
        std::string_view line;
        Count PersonCounts::*count;
        Count before;
        std::string_view goodbye;
    } cases[] = {
        {"you shit", &PersonCounts::swearCount, 16,
         "I'm leaving because you're not very nice, and I'm not saving changes! BYE! "},
        {"i hate you", &PersonCounts::hateCount, 3,
         "Since you hate me so much I don't want to talk to you, GOOD BYE!  And another thing I won't Save changes!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        window->activate();
        session->conversation().profile.counts.*c.count = c.before;
        const auto effects = window->turn(c.line);
        ASSERT_FALSE(effects.empty());
        // QuitProgram has to be the last effect: a SelectInput after it would act on a window that
        // is going away.
        EXPECT_EQ(effects.back().kind, Kind::QuitProgram);
        EXPECT_EQ(dialogs.messages.back(), c.goodbye);
        EXPECT_FALSE(std::filesystem::exists(dir / "ANNE.PSN"));
        // The counts start over, so the swearing of the first row cannot end the program in place
        // of the hate of the second.
        session->conversation().profile.counts = {};
    }
}

TEST_F(ConversationWindowTest, SpeechTakesEveryCapitalInSmallLetters)
{
    // These capitals take more than one byte in UTF-8, so lowering ASCII letters alone would leave
    // É, Α or П as they are.
    EXPECT_EQ(spokenForm("HELLO JOSÉ"), "hello josé");
    EXPECT_EQ(spokenForm("ÀÉÎÕÜ ΑΒΓΔ ПРИВЕТ"), "àéîõü αβγδ привет");
}

TEST_F(ConversationWindowTest, TeachGivesWayToTheDialogAndPrintsWhatWasTaught)
{
    window->activate();
    window->turn("ROVER RAN AWAY");
    session->conversation().profile.counts.insultCount = 3;
    // Opening the dialog works like a change to another window: the input is emptied, the face
    // stops and the display is cleared. The sentence is passed in here because the input no longer
    // holds it afterwards.
    const auto begun = window->beginTeach("ROVER RAN AWAY");
    EXPECT_EQ(kinds(begun), (std::vector{Kind::SetInput, Kind::StopFace}));
    EXPECT_FALSE(state().active);
    EXPECT_TRUE(state().display.empty());
    // Opening the dialog starts the person's counts over.
    EXPECT_EQ(session->conversation().profile.counts, PersonCounts{});
    // The window keeps the sentence for as long as the dialog is open; endTeach() puts it back
    // into the input and then forgets it.
    EXPECT_EQ(window->teachSentence(), "ROVER RAN AWAY");

    const auto ended = window->endTeach("THAT'S TOO BAD", true);
    EXPECT_EQ(kinds(ended),
              (std::vector{Kind::StartFace, Kind::FocusInput, Kind::SetInput, Kind::SelectInput}));
    EXPECT_EQ(ended[2].text, "ROVER RAN AWAY");
    // The return counts as an activation, so the greeting comes first and the taught reply follows
    // after a blank line.
    Lines expected = kGreeting;
    expected.insert(expected.end(), {"", "THAT'S TOO BAD"});
    EXPECT_EQ(state().display, expected);
    EXPECT_TRUE(window->teachSentence().empty());

    // Nothing taught (the dialog cancelled) leaves a blank line.
    window->beginTeach("ROVER RAN AWAY");
    window->endTeach("", true);
    expected = kGreeting;
    expected.insert(expected.end(), {"", ""});
    EXPECT_EQ(state().display, expected);
}

TEST_F(ConversationWindowTest, ExitSavesHidesOrStays)
{
    // Yes saves and unloads the window, No leaves it loaded, and Cancel stays. The last row
    // answers Yes as well, but the save fails; the window still leaves and only the message
    // differs.
    const struct {
        Answer answer;
        bool leaves;
        bool unloads;
        std::string lastMessage;
        bool blocked = false;  // a directory stands where the person file goes
    } cases[] = {
        {Answer::Yes, true, true, "Thank you for saying yes.  Your file was saved as ANNE.PSN"},
        {Answer::No, true, false, ""},
        {Answer::Cancel, false, false, "I'm so glad you aren't leaving yet!"},
        {Answer::Yes, true, true, "File may have not been saved.  Please tell the programmer.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        if (c.blocked) {
            // The first row has saved a file under this name. It has to go before a directory can
            // take its place, and the directory then makes the save fail.
            std::filesystem::remove(dir / "ANNE.PSN");
            std::filesystem::create_directory(dir / "ANNE.PSN");
        }
        window->activate();
        // Activation may just have shown its learning box. With the list emptied, the first
        // message is the question that exit() asks.
        dialogs.messages.clear();
        dialogs.choices = {c.answer};
        const auto effects = window->exit();
        EXPECT_EQ(dialogs.messages.front(), "Would you like me to save you in my memory?");
        if (!c.lastMessage.empty()) {
            EXPECT_EQ(dialogs.messages.back(), c.lastMessage);
        }
        // A failed save must not be thanked for at any point, not just in the last message.
        for (const auto& said : dialogs.messages) {
            EXPECT_FALSE(c.blocked && said.starts_with("Thank you")) << said;
        }
        if (!c.leaves) {
            EXPECT_TRUE(effects.empty());
            EXPECT_TRUE(state().active);
            continue;
        }
        ASSERT_EQ(kinds(effects), (std::vector{Kind::SetInput, Kind::StopFace, Kind::LeaveWindow}));
        EXPECT_EQ(effects.back().unload, c.unloads);
        EXPECT_FALSE(state().active);
        // An unloaded window is in its design state again: the switch off.
        EXPECT_EQ(state().learning, c.unloads ? LearningSwitch::Off : LearningSwitch::On);
        // The next row expects ANNE.PSN again, so the name is set anew whatever leaving did to it.
        session->conversation().profile.name = "ANNE";
    }
}

TEST_F(ConversationWindowTest, TheDemoShowsItsTwoLineOpeningAsTwoLinesTicksBothSidesAndExitsWithoutAQuestion)
{
    // Group 5, remark 5: a remark of two lines.
    random->pushNearest(5, 7);
    // Both numbers have to be pushed before startDemo(), because the opening remark is drawn
    // there.
    random->pushNearest(5, 7);
    const auto started = window->startDemo();
    EXPECT_EQ(kinds(started), (std::vector{Kind::StartDemoClock}));
    EXPECT_EQ(state().display, (Lines{"", "I THINK I'M REALLY ALIVE, I CAN REALLY THINK!! OR MAYBE I JUST",
                                      "THINK THAT I REALLY THINK."}));
    EXPECT_TRUE(state().demo);
    // The personas do the talking, so the input, the strip and the user's name are hidden; exit()
    // brings the input back.
    EXPECT_FALSE(state().inputVisible);
    EXPECT_FALSE(state().stripVisible);
    EXPECT_FALSE(state().userNameVisible);
    EXPECT_EQ(state().quickHelp, "QUICK HELP:  TO QUIT DEMO RIX CLICK EXIT->");
    EXPECT_EQ(state().personaName, "RIXAM");
    EXPECT_EQ(state().userName, "RIXA");
    window->activate();
    // The demo leaves learning grey, so this activation has no learning box to show.
    EXPECT_TRUE(dialogs.messages.empty());
    // The persona opens the dialogue before the window greets.
    EXPECT_EQ(state().display, (Lines{"", "I THINK I'M REALLY ALIVE, I CAN REALLY THINK!! OR MAYBE I JUST",
                                      "THINK THAT I REALLY THINK.", kGreeting[0], kGreeting[1]}));
    EXPECT_EQ(state().learning, LearningSwitch::Grey);
    EXPECT_FALSE(state().teachEnabled);
    EXPECT_FALSE(session->conversation().learning);
    EXPECT_EQ(window->help()[0].text,
              "Demo Rix is working.  You can watch me talk to myself in my brain.  You will see my thoughts.  "
              "When you don't want to continue to spy on my thoughts, click Exit.");
    // A typed line does nothing while the personas talk.
    EXPECT_TRUE(window->turn("HELLO").empty());

    // The first tick answers the opening as RIXAM to RIXA; then the sides swap.
    const auto tick = window->demoTick();
    ASSERT_FALSE(tick.empty());
    EXPECT_EQ(tick[0].kind, Kind::SetInput);
    // The remark being answered is placed in the input, which holds one line, so an @ stands where
    // its two display lines meet.
    EXPECT_EQ(tick[0].text, "I THINK I'M REALLY ALIVE, I CAN REALLY THINK!! OR MAYBE I JUST@THINK THAT I REALLY THINK.");
    for (const auto& effect : tick) {
        EXPECT_NE(effect.kind, Kind::Speak);  // the personas are never spoken
    }
    // The first tick leaves the names as the opening set them, RIXAM to RIXA. Only the second
    // turns them round.
    EXPECT_EQ(state().personaName, "RIXAM");
    EXPECT_EQ(state().userName, "RIXA");
    window->demoTick();
    EXPECT_EQ(state().personaName, "RIXA");
    EXPECT_EQ(state().userName, "RIXAM");

    const auto left = window->exit();
    EXPECT_TRUE(dialogs.messages.empty());
    // Exit stops the demo clock before the usual steps of leaving. The window unloads and asks
    // nothing about saving.
    EXPECT_EQ(kinds(left), (std::vector{Kind::StopDemoClock, Kind::SetInput, Kind::StopFace, Kind::LeaveWindow}));
    EXPECT_TRUE(left.back().unload);
    EXPECT_FALSE(state().demo);
    EXPECT_FALSE(session->conversation().demo);
    EXPECT_TRUE(state().inputVisible);
    // A tick that arrives after the demo has ended must do nothing, as a timer may still fire
    // once.
    EXPECT_TRUE(window->demoTick().empty());
}

TEST_F(ConversationWindowTest, TheTenthPokeLeavesAlsoDuringTheDemoAndTheCountRunsIntoTheNextConversation)
{
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo);
        // The count outlives a window, so the second pass would otherwise go on from the first
        // pass's pokes and leave at the wrong one.
        pokes.setCount(0);
        if (demo) {
            window->startDemo();
        }
        window->activate();
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(kinds(window->poke()), (std::vector{Kind::Beep, Kind::Message}));
        }
        const auto tenth = window->poke();
        // Leaving by a poke gives the same effects as exit(), after the beep and the message; the
        // demo only adds the stopping of its clock in front of them.
        std::vector<Kind> expected{Kind::Beep, Kind::Message};
        if (demo) {
            expected.push_back(Kind::StopDemoClock);
        }
        expected.insert(expected.end(), {Kind::SetInput, Kind::StopFace, Kind::LeaveWindow});
        EXPECT_EQ(kinds(tenth), expected);
        EXPECT_EQ(tenth[1].text, "I'M GOING TO TELL MY BIG BROTHER ON YOU!");
        EXPECT_TRUE(tenth.back().unload);
        EXPECT_FALSE(session->conversation().demo);
        // Only the demo pass has to be free of boxes. In the other pass the activation has shown
        // its learning box.
        EXPECT_TRUE(dialogs.messages.empty() || !demo);

        // The next conversation's window shares the count.
        ConversationWindow next(*session, pokes);
        next.activate();
        // The tenth poke ended the other window, so this is the eleventh, and its message shows
        // that the new window did not start from zero. The twelfth follows on the next line.
        EXPECT_EQ(next.poke()[1].text, "SOB.  I'M LEAVING SINCE YOU WON'T STOP POKING ME!");
        EXPECT_EQ(next.poke()[1].text, "OUCH!");
        // The box from activating the second window would otherwise make the demo pass fail its
        // check for no boxes.
        dialogs.messages.clear();
    }
}

TEST_F(ConversationWindowTest, ClicksAnswerWithTheirMessagesAndTheNameShown)
{
    // The message is built with the name from the profile, here ANNE, and comes back as an effect;
    // it does not go through the dialogs.
    const auto box = window->click(ClickTarget::UserName);
    ASSERT_EQ(box.size(), 1U);
    EXPECT_EQ(box[0].text, "Hopefully ANNE is your name");
    EXPECT_EQ(window->click(ClickTarget::ProductNotice)[0].title, "About the Author");
    const auto help = window->help();
    ASSERT_EQ(help.size(), 1U);
    EXPECT_EQ(help[0].title, "Help for RIXAM (That's me!)");
    EXPECT_EQ(help[0].text,
              "Type in a sentence to me in the blue box under your name.  I will respond in the bigger blue box "
              "under my name.  I will try to be as intelligent as I can be.  You can have a conversation with me!  If "
              "you notice that my answer is not very intelligent click on TEACH RIX, also make sure that LEARNING "
              "ABILITY is checked.  You can teach me what my responce should have been and any time someone tells "
              "or asks me the same sentence I will respond what you taught me.  I will only respond what I learned "
              "from you if LEARNING ABILITY is checked.");
}

TEST(KeyActionTest, EnterSendsFromTheFaceAsFromTheInputAndTheSpaceBarPokes)
{
    // Enter sends from anywhere except a button, where it presses that button. The space bar
    // depends more on the focus: it pokes on the face, presses on a button, and in the input means
    // no action, so it can be typed.
    const struct {
        Focus focus;
        Key key;
        KeyAction action;
    } rows[] = {
        {Focus::Input, Key::Enter, KeyAction::Send},
        {Focus::Face, Key::Enter, KeyAction::Send},
        {Focus::Other, Key::Enter, KeyAction::Send},
        {Focus::Button, Key::Enter, KeyAction::PressFocused},
        {Focus::Face, Key::Space, KeyAction::Poke},
        {Focus::Button, Key::Space, KeyAction::PressFocused},
        {Focus::Input, Key::Space, KeyAction::None},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(keyAction(row.focus, row.key), row.action)
            << static_cast<int>(row.focus) << " " << static_cast<int>(row.key);
    }
}

// Alt with the letter the caption marks presses the button, in either case;
// the letters beside it press nothing.
TEST(AcceleratorTest, AltWithTheMarkedLetterPressesItsButton)
{
    // Exit is marked at its second letter, so X presses it and E does not. The & that marks the
    // letter in a caption is not itself a letter to press.
    const struct {
        char letter;
        WindowButton button;
    } rows[] = {
        {'H', WindowButton::Help}, {'h', WindowButton::Help}, {'T', WindowButton::Teach},
        {'t', WindowButton::Teach}, {'X', WindowButton::Exit}, {'x', WindowButton::Exit},
        {'E', WindowButton::None}, {'L', WindowButton::None}, {'&', WindowButton::None},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(acceleratedButton(row.letter), row.button) << row.letter;
    }
    // The caption is split at the &: E comes before it, x is the marked letter and "it" is the
    // rest. plain() joins the three again without the mark.
    const auto exit = markedCaption("E&xit");
    EXPECT_EQ(exit.before, "E");
    EXPECT_EQ(exit.letter, "x");
    EXPECT_EQ(exit.after, "it");
    EXPECT_EQ(exit.plain(), "Exit");
    // A caption without a mark comes back whole.
    EXPECT_EQ(markedCaption("OK").plain(), "OK");
}

}  // namespace
}  // namespace rixam::presentation
