/*
 * Drives a chat window as a state machine over a session: user actions and clock ticks come in as
 * calls, the session supplies the replies, and the outcome goes partly into m_state and partly
 * into an ordered list of effects. Typed turns and demo ticks meet in showTurn; an exit and a poke
 * that leaves meet in leave, which deactivates, finishes the history and may reset the state. Demo
 * mode is held in m_state and in the session's conversation, so startDemo sets both and endDemo
 * clears both. The history pointer may be null, and every use of it is guarded.
 */
#include "ConversationWindow.h"

#include "SessionHistory.h"
#include "StartWindow.h"
#include "WindowTexts.h"

#include "engine/ReplyEngine.h"
#include "util/Text.h"

#include <array>
#include <utility>

namespace rixam::presentation {

namespace {

// Only the two texts need setting; the other fields take the defaults from ConversationState. The
// constructor and unload() both use this, so a reset window equals a newly built one.
ConversationState designState()
{
    ConversationState state;
    state.personaName = kPersonaName;
    state.quickHelp = kQuickHelp;
    return state;
}

// The text is moved into the effect, but the title stays a view: the characters behind it must
// outlive the effect.
Effect message(std::string text, std::string_view title = {}, Icon icon = Icon::None)
{
    return {.kind = Effect::Kind::Message, .text = std::move(text), .title = title, .icon = icon};
}

Effect effect(Effect::Kind kind, std::string text = {})
{
    return {.kind = kind, .text = std::move(text)};
}

}  // namespace

KeyAction keyAction(Focus focus, Key key)
{
    struct Row {
        Focus focus;
        Key key;
        KeyAction action;
    };
    static constexpr std::array<Row, 5> kRows = {{
        {Focus::Button, Key::Enter, KeyAction::PressFocused},
        {Focus::Button, Key::Space, KeyAction::PressFocused},
        {Focus::Face, Key::Space, KeyAction::Poke},
        {Focus::Face, Key::Enter, KeyAction::Send},
        {Focus::Input, Key::Enter, KeyAction::Send},
    }};
    for (const auto& row : kRows) {
        if (row.focus == focus && row.key == key) {
            return row.action;
        }
    }
    // Rows are tried first, then this rule: with the focus on Other, Enter gives Send and Space
    // gives None. Space in the input box also ends here as None, so it is not taken as a command.
    return key == Key::Enter ? KeyAction::Send : KeyAction::None;
}

// The parts are views into `caption`, which must outlive them. "E&xit" has its mark at 1 and gives
// "E", "x" and "it".
MarkedCaption markedCaption(std::string_view caption)
{
    const auto mark = caption.find('&');
    // Without a mark, or with '&' as the last character, there is no letter to cut out, so the
    // whole caption comes back as `before`. Past this check mark + 2 is at most the size, which
    // substr accepts.
    if (mark == std::string_view::npos || mark + 1 >= caption.size()) {
        return {caption, {}, {}};
    }
    return {caption.substr(0, mark), caption.substr(mark + 1, 1), caption.substr(mark + 2)};
}

std::string_view captionOf(WindowButton button)
{
    for (const auto& row : kButtonCaptions) {
        if (row.button == button) {
            return row.caption;
        }
    }
    // WindowButton::None has no row in the table and gets an empty caption.
    return {};
}

WindowButton acceleratedButton(char letter)
{
    // Folds ASCII letters only and does not depend on the locale, so 'x' and 'X' both find
    // "E&xit".
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const auto& row : kButtonCaptions) {
        const auto marked = markedCaption(row.caption);
        if (!marked.letter.empty() && upper(marked.letter.front()) == upper(letter)) {
            return row.button;
        }
    }
    return WindowButton::None;
}

std::string spokenForm(std::string_view reply)
{
    return text::toLower(reply);
}

ConversationWindow::ConversationWindow(Session& session, Pokes& pokes, ConversationHistory* history)
    : m_session(session)
    , m_pokes(pokes)
    , m_history(history)
    , m_state(designState())
{
    m_session.conversation().demo = false;
}

// The order matters: GreetNewPerson opens the history before Show looks whether it is open, and
// StartDemo sets the demo flag before Activate chooses between a grey switch and learning.
std::vector<OpeningStep> ConversationWindow::opening(StartNext next)
{
    using Step = OpeningStep;
    switch (next) {
    case StartNext::NewPerson:
        return {Step::GreetNewPerson, Step::Show, Step::Activate};
    case StartNext::LoadedPerson:
        return {Step::Show, Step::Activate};
    case StartNext::Demo:
        return {Step::Show, Step::StartDemo, Step::Activate};
    case StartNext::Stay:
    case StartNext::MainMenu:
    case StartNext::EndProgram:
        break;
    }
    return {};
}

Effects ConversationWindow::open(OpeningStep step)
{
    switch (step) {
    case OpeningStep::GreetNewPerson:
        greetNewPerson();
        return {};
    case OpeningStep::Show:
        return showPerson();
    case OpeningStep::StartDemo:
        return startDemo();
    case OpeningStep::Activate:
        return activate();
    }
    return {};
}

void ConversationWindow::greetNewPerson()
{
    if (m_history != nullptr) {
        startConversation(*m_history, true);
    }
    for (const auto line : kNewPersonGreeting) {
        print(line);
    }
}

Effects ConversationWindow::showPerson()
{
    // Shown for a loaded person, or for the demo before it starts: the
    // conversation begins in the history here, a new person's greeting
    // having begun it already.
    if (m_history != nullptr && !m_history->open()) {
        startConversation(*m_history, false);
    }
    // In the demo the name belongs to one of the talking sides and is set by showDemoSides.
    if (!m_state.demo) {
        m_state.userName = m_session.conversation().profile.name;
    }
    return {effect(Effect::Kind::FocusInput)};
}

void ConversationWindow::showWakingUp()
{
    clearDisplay();
    print({});
    print(kWakingUp);
    if (m_history != nullptr) {
        m_history->shown(kPersonaName, kWakingUp);
    }
}

Effects ConversationWindow::startDemo()
{
    Effects effects;
    m_state.demo = true;
    m_session.conversation().demo = true;
    m_state.inputVisible = false;
    // The opening remark may hold a line break ("@") of its own: each of
    // its lines is a line of the display.
    if (m_history != nullptr && !m_history->open()) {
        startConversation(*m_history, false);
    }
    // The qualifier is needed: inside this class a plain startDemo would find the member function
    // and hide the free one that takes the history. The same holds for activate and demoTick,
    // while submitLine has no member of that name.
    const auto opening = m_history != nullptr ? presentation::startDemo(m_session, *m_history) : m_session.startDemo();
    for (const auto& line : opening) {
        if (line.find('@') == std::string::npos) {
            print(line);
            continue;
        }
        for (const auto& part : renderReply("@" + line).lines) {
            print(part);
        }
    }
    effects.push_back(effect(Effect::Kind::StartDemoClock));
    m_state.stripVisible = false;
    m_state.userNameVisible = false;
    m_state.quickHelp = kDemoQuickHelp;
    showDemoSides();
    // A window that is already active may get no further activation, so learning is switched off
    // here. Otherwise activate() does it, since m_state.demo is now true.
    if (m_state.active) {
        m_session.setLearning(false);
        m_state.learning = LearningSwitch::Grey;
        m_state.teachEnabled = false;
    }
    return effects;
}

Effects ConversationWindow::activate()
{
    Effects effects;
    m_state.active = true;
    if (m_state.demo) {
        // The switch stays grey while the personas talk, and nothing taught is used.
        m_session.setLearning(false);
        m_state.learning = LearningSwitch::Grey;
        m_state.teachEnabled = false;
    } else if (m_state.learning != LearningSwitch::On) {
        m_state.learning = LearningSwitch::On;
        m_state.teachEnabled = true;
        m_session.switchLearning(true);
    }
    const auto activated = m_history != nullptr ? presentation::activate(m_session, *m_history) : m_session.activate();
    // The warning is queued ahead of StartFace, so the front end shows it before the face starts.
    if (!activated.knowledgeFileError.empty()) {
        effects.push_back(message(activated.knowledgeFileError, {}, Icon::Warning));
    }
    effects.push_back(effect(Effect::Kind::StartFace));
    for (const auto& line : activated.greeting) {
        print(line);
    }
    return effects;
}

// Leaves m_state.demo and the demo clock alone: a running demo goes on while the window is
// inactive. The empty SetInput wipes the input box, which is why beginTeach saves its sentence
// first.
Effects ConversationWindow::deactivate()
{
    m_state.active = false;
    clearDisplay();
    m_session.deactivate();
    return {effect(Effect::Kind::SetInput), effect(Effect::Kind::StopFace)};
}

Effects ConversationWindow::switchLearning(bool on)
{
    // Clicks in either direction are overruled during the demo, and the switch is put back to
    // Grey.
    if (m_state.demo) {
        m_session.setLearning(false);
        m_state.learning = LearningSwitch::Grey;
        return {};
    }
    m_state.learning = on ? LearningSwitch::On : LearningSwitch::Off;
    m_state.teachEnabled = on;
    m_session.switchLearning(on);
    return {};
}

// Shared by typed turns and demo ticks. The clear must come before the printing, or it would
// remove the lines just added; the quit effect comes last, after the lines and speech of the final
// reply.
void ConversationWindow::showTurn(const TurnResult& result, Effects& effects)
{
    if (result.displayCleared) {
        clearDisplay();
    }
    for (const auto& line : result.display) {
        print(line);
    }
    // Demo replies are displayed but not spoken.
    if (result.spoken && !m_state.demo) {
        effects.push_back(effect(Effect::Kind::Speak, spokenForm(*result.spoken)));
    }
    if (result.programEnded) {
        finishHistory();
        effects.push_back(effect(Effect::Kind::QuitProgram));
    }
}

Effects ConversationWindow::turn(std::string_view line)
{
    Effects effects;
    // ENTER does nothing while the OK button is disabled.
    if (m_state.demo) {
        return effects;
    }
    m_state.secret = "X";
    clearDisplay();
    const TurnResult result =
        m_history != nullptr ? submitLine(m_session, *m_history, line) : m_session.submitLine(line);
    showTurn(result, effects);
    // Once the program ends, QuitProgram stays the last effect: the name is not refreshed and the
    // input is not selected.
    if (result.programEnded) {
        return effects;
    }
    // A turn may have renamed the person.
    m_state.userName = m_session.conversation().profile.name;
    effects.push_back(effect(Effect::Kind::SelectInput));
    return effects;
}

Effects ConversationWindow::beginTeach(std::string_view sentence)
{
    // Saved before deactivate(), whose effects empty the input box; endTeach puts the sentence
    // back.
    m_teachSentence = sentence;
    // The teach dialog is another window of the program: this one gives way
    // to it and becomes active again when it closes.
    return m_state.active ? deactivate() : Effects{};
}

Effects ConversationWindow::endTeach(std::string_view taughtReply, bool windowShown)
{
    Effects effects;
    // Activation comes first because it prints the session's greeting, which then stands above the
    // taught reply. It is skipped when the window is active already or no longer shows.
    if (!m_state.active && windowShown) {
        effects = activate();
    }
    effects.push_back(effect(Effect::Kind::FocusInput));
    // The exchange hands the sentence to the input box and leaves the member empty for the next
    // lesson. SetInput has to follow activation and precede SelectInput, which selects the
    // restored text.
    effects.push_back(effect(Effect::Kind::SetInput, std::exchange(m_teachSentence, {})));
    print({});
    print(taughtReply);
    if (m_history != nullptr) {
        m_history->shown(kPersonaName, taughtReply);
    }
    effects.push_back(effect(Effect::Kind::SelectInput));
    return effects;
}

Effects ConversationWindow::help() const
{
    return {message(std::string(m_state.demo ? kDemoHelp : kHelp), kHelpTitle)};
}

Effects ConversationWindow::exit()
{
    Effects effects;
    // Read before the session is asked, so the branch below goes by the mode in which Exit was
    // called.
    const bool demo = m_state.demo;
    const Leaving leaving = m_session.leave(LeaveChoice::Ask);
    // Staying changes nothing in the window and yields no effects.
    if (leaving.outcome == Leaving::Outcome::Stay) {
        return effects;
    }
    if (demo) {
        endDemo(effects);
        leave(true, effects);
        return effects;
    }
    // Leaving with a save closes the window for good; otherwise it is only hidden.
    leave(leaving.done == LeaveChoice::Save, effects);
    return effects;
}

Effects ConversationWindow::demoTick()
{
    Effects effects;
    // A tick still under way when the demo ends is ignored.
    if (!m_state.demo) {
        return effects;
    }
    m_session.conversation().demo = true;
    // The line to answer stands in the hidden input box, as a typed one would.
    effects.push_back(effect(Effect::Kind::SetInput, m_session.conversation().relayReply));
    const auto exchange = m_history != nullptr ? presentation::demoTick(m_session, *m_history) : m_session.demoTick();
    showTurn(exchange.result, effects);
    // The names are read again after each exchange, so the labels follow the session.
    if (!exchange.result.programEnded) {
        showDemoSides();
    }
    return effects;
}

Effects ConversationWindow::poke()
{
    // The beep and the message come first in the list, so the user gets the reaction before the
    // window goes away.
    Effects effects{effect(Effect::Kind::Beep)};
    const auto reaction = m_pokes.poke();
    effects.push_back(message(std::string(reaction.message)));
    if (reaction.leavesWindow) {
        // The personas stop talking as Exit stops them: nothing is asked.
        if (m_state.demo) {
            m_session.leave(LeaveChoice::None);
            endDemo(effects);
        }
        leave(true, effects);
    }
    return effects;
}

Effects ConversationWindow::click(ClickTarget target) const
{
    auto box = clickReaction(target, m_state.userName);
    return {message(std::move(box.text), box.title)};
}

void ConversationWindow::showDemoSides()
{
    m_state.personaName = m_session.demoPersona();
    m_state.userName = m_session.conversation().profile.name;
}

// Restores only the flags and the clock. Both callers go on to leave(true), whose unload() brings
// back the input box, the strip, the user's name label and the help text.
void ConversationWindow::endDemo(Effects& effects)
{
    m_state.demo = false;
    m_session.conversation().demo = false;
    effects.push_back(effect(Effect::Kind::StopDemoClock));
}

void ConversationWindow::leave(bool unloadWindow, Effects& effects)
{
    // An inactive window has been deactivated before, so the session is not told twice. Leaving an
    // active demo yields StopDemoClock, SetInput, StopFace and then LeaveWindow.
    if (m_state.active) {
        const auto gone = deactivate();
        effects.insert(effects.end(), gone.begin(), gone.end());
    }
    finishHistory();
    effects.push_back({.kind = Effect::Kind::LeaveWindow, .unload = unloadWindow});
    // A window that is only hidden keeps its state, such as the names and the learning switch, for
    // its next showing.
    if (unloadWindow) {
        unload();
    }
}

void ConversationWindow::finishHistory()
{
    if (m_history != nullptr) {
        m_history->finish();
    }
}

void ConversationWindow::unload()
{
    m_state = designState();
    m_teachSentence.clear();
}

}  // namespace rixam::presentation
