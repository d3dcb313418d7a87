/*
 * Answers the main menu's events with animation commands and message effects for the front end to
 * carry out. One flag, set at start-up, tells whether the intro still plays, and it decides what
 * activation, an animation's end and a failure mean. Leaving is the exception to the effects: it
 * speaks and asks directly, and returns only the order to quit.
 */
#include "MainMenu.h"

#include "LeavingQuestions.h"
#include "StartWindow.h"
#include "WindowTexts.h"

#include "util/ErrorNumbers.h"

#include <string>
#include <utility>

namespace rixam::presentation {

using enum AnimationCommand;

MainMenu::MainMenu(Conversation& conversation, Dialogs& dialogs, RandomSource& random, PhraseVoice& voice,
                   HelpViewer& viewer)
    : m_conversation(conversation), m_dialogs(dialogs), m_random(random), m_voice(voice), m_viewer(viewer)
{
}

MenuReaction MainMenu::startUp()
{
    // Must be set before the first activation, which would otherwise open the menu's loop over the
    // intro.
    m_introPlays = true;
    return {.animation = {OpenIntro, Play}};
}

MenuReaction MainMenu::activate()
{
    // The conversation is reset even while the intro plays; only the animation is left alone.
    mainMenuActivated(m_conversation);
    if (m_introPlays) {
        return {};
    }
    return {.animation = {OpenMenuLoop, Play}};
}

MenuReaction MainMenu::animationFinished()
{
    // The exchange reads and clears the flag in one step, so the loop is opened once after the
    // intro and a later end is ignored.
    if (!std::exchange(m_introPlays, false)) {
        return {};
    }
    return {.animation = {OpenMenuLoop, Play}};
}

MenuReaction MainMenu::animationFailed(int error)
{
    // A menu animation that does not load is no matter: the menu works without it.
    if (!std::exchange(m_introPlays, false)) {
        return {};
    }
    MenuReaction reaction{.animation = {Disable}};
    reaction.effects.push_back(
        {.kind = Effect::Kind::Message,
         .text = std::string(kIntroFailure) + std::to_string(error) + std::string(kIntroFailureEnd)});
    // This error number brings a second box after the general one, which already shows the number.
    if (error == errors::kAnimationMissing) {
        reaction.effects.push_back({.kind = Effect::Kind::Message, .text = std::string(kIntroMissing)});
    }
    return reaction;
}

MenuReaction MainMenu::hideForWindow()
{
    // The intro is over too: the menu's own animation plays when it returns.
    m_introPlays = false;
    return {.animation = {Stop}};
}

MenuReaction MainMenu::aboutBoxOpening()
{
    // The flag stays as it is, so a paused intro goes on after the box closes and still leads to
    // the loop.
    return {.animation = {Pause, Hide}};
}

MenuReaction MainMenu::aboutBoxClosed()
{
    return {.animation = {Show, Play}};
}

MenuReaction MainMenu::speechNote()
{
    // A disabled intro never finishes: the next activation starts the menu's own.
    m_introPlays = false;
    return {.animation = {Stop, Disable},
            .effects = {{.kind = Effect::Kind::Message, .text = std::string(kSpeechNote), .title = kSpeechNoteTitle}}};
}

Effects MainMenu::leave()
{
    // The draw's limit is the array's own size, so a question added there is picked without a
    // change here.
    const auto& question =
        kLeavingQuestions[static_cast<std::size_t>(m_random.below(static_cast<int>(kLeavingQuestions.size())))];
    m_voice.speakPhrase(question.spoken);
    // The short form is spoken before the box opens. Any answer but Yes, a closed box included,
    // keeps the program running.
    if (m_dialogs.show({.text = question.shown, .buttons = Buttons::YesNo, .icon = Icon::Question}) != Answer::Yes) {
        return {};
    }
    // The good bye is heard before the program ends.
    m_voice.speakPhrase(kGoodBye);
    m_voice.waitUntilSpoken();
    return {{.kind = Effect::Kind::QuitProgram}};
}

Effects MainMenu::detailedHelp()
{
    return presentation::detailedHelp(m_viewer);
}

void MainMenu::greet()
{
    m_voice.speakPhrase(kMenuGreeting);
}

}  // namespace rixam::presentation
