#pragma once

#include "ConversationWindow.h"
#include "HelpWindow.h"

#include "engine/Random.h"
#include "session/Dialogs.h"
#include "state/Conversation.h"

#include <string_view>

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

// The main menu Form2 without a toolkit: the activation reset, the leaving
// question, the detailed help, the speech product note and the greeting of
// its picture. The menu's own message boxes and the end of the program come
// as effects; the leaving question is asked through `dialogs`, after its
// short form was spoken.
class MainMenu {
public:
    MainMenu(Conversation& conversation, Dialogs& dialogs, RandomSource& random, PhraseVoice& voice,
             HelpViewer& viewer);

    // The menu became the active window (at start, and whenever a window
    // returns to it).
    void activate();
    // E&XIT RIX, the File menu's E&xit, and closing the menu: one of the
    // leaving questions, each as likely; Yes says good bye and ends the program.
    Effects leave();
    Effects detailedHelp();
    Effects speechNote() const;
    // Picture1 clicked.
    void greet();

private:
    Conversation& m_conversation;
    Dialogs& m_dialogs;
    RandomSource& m_random;
    PhraseVoice& m_voice;
    HelpViewer& m_viewer;
};

}  // namespace rixam::presentation
