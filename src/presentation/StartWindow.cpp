/*
 * Maps each event of the start window to a reaction that says where to go and what becomes of the
 * window. The session does the asking and loading, its outcome is turned into a StartNext, and
 * goTo derives the window's fate from that, so the two agree in every reaction built here. The key
 * and menu resets change the conversation's counts directly and return no reaction.
 */
#include "StartWindow.h"

#include "WindowTexts.h"

namespace rixam::presentation {

namespace {

// Only a loaded person hides the window, which keeps its state for the return. A switch without a
// default lets a compiler that warns about unhandled enumerators point here when StartNext grows.
StartReaction goTo(StartNext next)
{
    using Window = StartReaction::Window;
    switch (next) {
    case StartNext::Stay:
    case StartNext::EndProgram:
        return {.window = Window::Stays, .next = next};
    case StartNext::LoadedPerson:
        return {.window = Window::Hidden, .next = next};
    case StartNext::NewPerson:
    case StartNext::Demo:
    case StartNext::MainMenu:
        break;
    }
    return {.window = Window::Unloaded, .next = next};
}

}  // namespace

StartNext afterLoad(LoadOutcome outcome)
{
    switch (outcome) {
    case LoadOutcome::Loaded:        return StartNext::LoadedPerson;
    case LoadOutcome::ReadError:     return StartNext::EndProgram;
    case LoadOutcome::Cancelled:     return StartNext::Stay;
    case LoadOutcome::BadSignature:  return StartNext::Stay;
    case LoadOutcome::NotPersonFile: return StartNext::Stay;
    }
    // Reached only by a value outside the enumerators; the window then stays.
    return StartNext::Stay;
}

StartWindow::StartWindow(Session& session) : m_session(session) {}

StartReaction StartWindow::newPerson(std::string_view sex)
{
    // A male person whose name was left empty keeps the window open.
    return goTo(m_session.askNewPerson(sex) ? StartNext::NewPerson : StartNext::Stay);
}

StartReaction StartWindow::loadPerson()
{
    return goTo(afterLoad(m_session.askAndLoadPerson()));
}

StartReaction StartWindow::watchDemo(DemoStart from) const
{
    auto reaction = goTo(StartNext::Demo);
    if (from == DemoStart::Button) {
        reaction.effects.push_back({.kind = Effect::Kind::Message, .text = std::string(kDemoIntroduction)});
    }
    return reaction;
}

StartReaction StartWindow::returnToMenu() const
{
    return goTo(StartNext::MainMenu);
}

void StartWindow::keyDown()
{
    auto& counts = m_session.conversation().profile.counts;
    // Saved first, because the assignment below clears this count with all the others.
    const Count notNice = counts.putDownCount;
    counts = {};
    counts.putDownCount = notNice;
}

void mainMenuActivated(Conversation& conversation)
{
    conversation.resetProfileCounts();
}

}  // namespace rixam::presentation
