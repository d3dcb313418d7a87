#pragma once

#include "ConversationWindow.h"

#include "session/Session.h"
#include "state/Conversation.h"

#include <string_view>

namespace rixam::presentation {

// Where the start window goes after an event.
enum class StartNext {
    Stay,          // the window stays as it is
    NewPerson,     // the conversation window opens and greets the new person
    LoadedPerson,  // the conversation window opens on the person loaded
    Demo,          // the conversation window opens on the demo
    MainMenu,      // back to the main menu
    EndProgram,    // the person file could not be read: the persona said goodbye
};

// The start window's answer to an event: its own message boxes, to show
// first, then what becomes of the window, and where it goes.
struct [[nodiscard]] StartReaction {
    enum class Window {
        Stays,
        Hidden,    // after a load: it comes back as it was
        Unloaded,  // closed for good: it comes back in its design state
    };
    Effects effects = {};
    Window window = Window::Stays;
    StartNext next = StartNext::Stay;
    bool operator==(const StartReaction&) const = default;
};

// Where a load leaves the start window.
StartNext afterLoad(LoadOutcome outcome);

// The demo starts from the start window: its button ("Go in Rix's Mind and
// read it") introduces it with a message first, its picture does not.
enum class DemoStart { Button, Picture };

// The start window Form4 without a toolkit: a new male or female person, a
// saved person, the demo, the way back to the menu, and the reset by key.
// What the session asks or shows on the way (the name, the file, their
// messages) goes through the session's dialogs.
class StartWindow {
public:
    explicit StartWindow(Session& session);

    // New Male Person ("M") and New Female Person ("F"): the name is asked.
    StartReaction newPerson(std::string_view sex);
    // Load Saved Person: a person file is asked for and loaded.
    StartReaction loadPerson();
    // The demo's button or the picture.
    StartReaction watchDemo(DemoStart from) const;
    // Return to main menu, and closing the window by its frame.
    StartReaction returnToMenu() const;
    // A key went down on the window itself, not on one of its buttons: the
    // counts start over; the not-nice count, the sex and the name stay.
    void keyDown();

private:
    Session& m_session;
};

// The main menu became active (the page's start, which stands in for it,
// showed again): the person who comes back is done, and the next starts
// from zero. The counts and the sex start over; the name and the subject stay.
void mainMenuActivated(Conversation& conversation);

}  // namespace rixam::presentation
