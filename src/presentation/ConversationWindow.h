#pragma once

#include "ConversationHistory.h"
#include "Reactions.h"

#include "session/Dialogs.h"
#include "session/Session.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rixam::presentation {

enum class StartNext;  // where the start window goes (StartWindow.h)

// The learning switch Check1: off, on, or grey while the personas talk.
enum class LearningSwitch { Off, On, Grey };

// One thing a front end does for the window, in the order given. The
// window's own message boxes come as effects; what the session shows or
// asks while a call runs goes through the session's dialogs as before.
struct Effect {
    enum class Kind {
        Message,         // text, title, icon
        Beep,
        Speak,           // text: the reply in small letters, as voices read words
        SetInput,        // text: the new content of the input box
        FocusInput,
        SelectInput,     // the whole input selected, so that typing replaces it
        StartFace,       // the face's clock starts with a drawing at once
        StopFace,
        StartDemoClock,  // a demo turn every kDemoInterval ms
        StopDemoClock,
        LeaveWindow,     // hide the window and show the main menu; unload: back to the design state
        QuitProgram,     // the program ends: the persona ended it, or the person left
    };
    Kind kind;
    std::string text = {};
    std::string_view title = {};
    Icon icon = Icon::None;
    bool unload = false;
    bool operator==(const Effect&) const = default;
};
using Effects = std::vector<Effect>;

// The message box a Message effect asks for.
inline Message messageBox(const Effect& effect)
{
    return {.text = effect.text, .title = effect.title, .icon = effect.icon};
}

inline constexpr int kDemoInterval = 4000;  // ms between the demo's turns

// One step of the window's opening. A front end takes them in their order
// and carries out each with ConversationWindow::open, except where its own
// window does the step: a desktop window's showing draws the person, and the
// window system makes it active once it shows.
enum class OpeningStep {
    GreetNewPerson,  // the new person's greeting, before the window's own
    Show,            // the window shows: the person's name, the focus in the input box
    StartDemo,       // the persona opens the demo, once the window shows
    Activate,        // the window becomes active: learning, its greeting, the face
};

// What the conversation window shows; a front end draws it after each call.
struct ConversationState {
    std::vector<std::string> display;  // Picture1's lines, shown from the first
    // How often the display was cleared: a front end that drew another count
    // clears it before it draws the lines, so that lines printed again after
    // a clear are shown (and said) again, even when they are the same.
    unsigned displayClears = 0;
    LearningSwitch learning = LearningSwitch::Off;
    bool teachEnabled = true;          // Command3
    bool demo = false;                 // Command1 disabled, Timer1 running
    bool inputVisible = true;          // Text1
    bool stripVisible = true;          // Text2 element 0
    bool userNameVisible = true;       // Label2
    std::string personaName;           // Label1
    std::string userName;              // Label2
    std::string quickHelp;             // Label3
    std::string secret;                // Label5: "X" once a sentence was sent
    bool active = false;               // from activation to deactivation; the face ticks meanwhile
};

// The conversation window Form1 without a toolkit: activation and
// deactivation, the learning switch, turns, the display, the teach button's
// flow around its dialog, help, exit, the demo's start and ticks, the pokes
// and the click reactions. Each call changes the state and answers the
// effects for the front end to carry out.
class ConversationWindow {
public:
    // `history`, when given, is written as the conversation goes.
    ConversationWindow(Session& session, Pokes& pokes, ConversationHistory* history = nullptr);

    const ConversationState& state() const { return m_state; }
    bool demoRunning() const { return m_state.demo; }

    // How the window opens where the start window went: a new person is
    // greeted first; the demo starts once the window shows, so that the
    // persona opens it before the window's activation greets. Nothing opens
    // for a start window that goes elsewhere.
    static std::vector<OpeningStep> opening(StartNext next);
    // One step of the opening.
    Effects open(OpeningStep step);

    // A new person is greeted before the window's own greeting.
    void greetNewPerson();
    // The persona talks to its second persona: call it when the window shows.
    Effects startDemo();

    // Another window of the program gave way to this one (and its first showing).
    Effects activate();
    // Another window of the program became active.
    Effects deactivate();

    // The learning switch clicked to on or off.
    Effects switchLearning(bool on);
    // The line in the input box sent (ENTER, the default button).
    Effects turn(std::string_view line);
    // TEACH RIX: the window gives way to the teach dialog, which teaches a
    // reply to `teachSentence()`; endTeach gets what it taught (empty when
    // nothing) and whether the window still shows.
    Effects beginTeach(std::string_view sentence);
    const std::string& teachSentence() const { return m_teachSentence; }
    Effects endTeach(std::string_view taughtReply, bool windowShown);
    Effects help() const;
    // Exit: the save question, or in the demo straight back to the menu.
    Effects exit();
    // One tick of the demo clock.
    Effects demoTick();
    // The face pressed.
    Effects poke();
    Effects click(ClickTarget target) const;

    // A line sent while the taught replies are still being read in waits for them.
    void showWakingUp();

    // The window shows again: the person's name, which a loaded file or the
    // start window set, and the focus in the input box. Shown with no
    // conversation open in the history, it begins one there.
    Effects showPerson();

private:
    void print(std::string_view line) { m_state.display.emplace_back(line); }
    void clearDisplay()
    {
        m_state.display.clear();
        ++m_state.displayClears;
    }
    void showTurn(const TurnResult& result, Effects& effects);
    void showDemoSides();
    void endDemo(Effects& effects);
    void leave(bool unload, Effects& effects);
    void unload();
    void finishHistory();

    Session& m_session;
    Pokes& m_pokes;
    ConversationHistory* m_history;
    ConversationState m_state;
    std::string m_teachSentence;
};

// Keys the window handles itself, and where the focus is when they come.
enum class Key { Enter, Space };
enum class Focus { Input, Face, Button, Other };
// What a key does: ENTER presses a focused button and anywhere else the
// window's default button (the turn), also on the face; the space bar pokes
// the face and presses a focused button.
enum class KeyAction { None, Send, Poke, PressFocused };
KeyAction keyAction(Focus focus, Key key);

// The window's buttons that Alt with a letter presses: the letter after the
// '&' of their caption, in either case.
enum class WindowButton { None, Help, Teach, Exit };
struct ButtonCaption {
    WindowButton button;
    std::string_view caption;
};
inline constexpr std::array<ButtonCaption, 3> kButtonCaptions = {{
    {WindowButton::Help, "&HELP"},
    {WindowButton::Teach, "&TEACH RIX"},
    {WindowButton::Exit, "E&xit"},
}};
// A caption cut around its marked letter, for a front end that underlines it.
struct MarkedCaption {
    std::string_view before;
    std::string_view letter;
    std::string_view after;
    std::string plain() const { return std::string(before) + std::string(letter) + std::string(after); }
};
MarkedCaption markedCaption(std::string_view caption);
std::string_view captionOf(WindowButton button);
WindowButton acceleratedButton(char letter);

// The reply as speech takes it: in small letters (accented, Greek and
// Cyrillic capitals too), which voices read as words rather than letters.
std::string spokenForm(std::string_view reply);

}  // namespace rixam::presentation
