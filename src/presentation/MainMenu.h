#pragma once

#include "ConversationWindow.h"
#include "HelpWindow.h"

#include "engine/Random.h"
#include "session/Dialogs.h"
#include "state/Conversation.h"

#include <string_view>
#include <vector>

namespace rixam::presentation {

// The persona's voice as the menus use it: fixed phrases, spoken as they are
// written. A voice that cannot speak stays silent; nothing reaches the caller.
class PhraseVoice {
public:
    virtual ~PhraseVoice() = default;
    virtual void speakPhrase(std::string_view phrase) = 0;
    // Returns once what was said has been heard.
    virtual void waitUntilSpoken() = 0;
};

// What the menu tells its animation player, in order.
enum class AnimationCommand {
    OpenIntro,     // load the intro, to run once
    OpenMenuLoop,  // load the menu's own animation, to loop
    Play,          // from the frame shown; nothing while disabled
    Pause,
    Hide,
    Show,
    Stop,          // back to the first frame
    Disable,       // show nothing until an animation loads again
};

// The menu's answer to an event: its animation player's commands, then its
// message boxes. An open that fails ends the commands: the front end tells
// animationFailed() and carries out that answer instead.
struct [[nodiscard]] MenuReaction {
    std::vector<AnimationCommand> animation = {};
    Effects effects = {};
    bool operator==(const MenuReaction&) const = default;
};

// The main menu Form2 without a toolkit: the activation reset, the leaving
// question, the detailed help, the speech product note, the greeting of its
// picture, and its animation: the intro plays once, then the menu's own
// loops. The menu's own message boxes and the end of the program come as
// effects; the leaving question is asked through `dialogs`, after its short
// form was spoken.
class MainMenu {
public:
    MainMenu(Conversation& conversation, Dialogs& dialogs, RandomSource& random, PhraseVoice& voice,
             HelpViewer& viewer);

    // The menu was loaded: the intro opens and plays.
    MenuReaction startUp();
    // The menu became the active window (at start, and whenever a window
    // returns to it): the profile starts over and the menu's animation
    // starts again, unless the intro still plays.
    MenuReaction activate();
    // The animation ran to its end: after the intro, the menu's loops.
    MenuReaction animationFinished();
    // The animation shown could not be opened or decoded, with its error
    // number: an intro is reported and the player disabled; the menu's own
    // animation needs nothing.
    MenuReaction animationFailed(int error);

    // COMMAND1 and Command2 (and their menu entries): the menu hides for
    // the start or the help window, and its animation stops.
    MenuReaction hideForWindow();
    // Command5 (and its menu entry): the animation pauses and hides while
    // the about box shows, and shows and plays again once it closed.
    MenuReaction aboutBoxOpening();
    MenuReaction aboutBoxClosed();
    // The speech product note: the animation stops for good.
    MenuReaction speechNote();

    // E&XIT RIX, the File menu's E&xit, and closing the menu: one of the
    // leaving questions, each as likely; Yes says good bye and ends the program.
    Effects leave();
    Effects detailedHelp();
    // Picture1 clicked.
    void greet();

private:
    Conversation& m_conversation;
    Dialogs& m_dialogs;
    RandomSource& m_random;
    PhraseVoice& m_voice;
    HelpViewer& m_viewer;
    bool m_introPlays = false;
};

}  // namespace rixam::presentation
