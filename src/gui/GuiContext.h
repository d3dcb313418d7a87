#pragma once

#include "ConversationHistory.h"
#include "HelpWindow.h"
#include "Reactions.h"
#include "StartWindow.h"
#include "WindowTexts.h"
#include "Voice.h"

#include "engine/Random.h"
#include "session/Dialogs.h"
#include "session/Session.h"

#include <QString>

#include <functional>

namespace rixam::gui {

class KnowledgeWarmUp;

// Moving between the program's windows. Windows are shown and hidden, not
// re-created; a window that is closed for good starts from its design state
// when it is shown again.
class Shell : public presentation::HelpViewer {
public:
    virtual ~Shell() = default;

    virtual void showMainMenu() = 0;
    virtual void showStartWindow() = 0;
    // The conversation window opens where the start window went: a new
    // person, a loaded one, or the demo.
    virtual void showConversation(presentation::StartNext next) = 0;
    virtual void showHelpWindow() = 0;
    // The about box, modal; returns when it is closed.
    virtual void showAboutBox() = 0;
    // Ends the program.
    virtual void quit() = 0;
};

// What every window of the program works with.
struct GuiContext {
    Session& session;
    Dialogs& dialogs;
    Shell& shell;
    speech::Voice& speech;
    // The windows' own chance (the face's gaze, the leaving question),
    // apart from the conversation's.
    RandomSource& random;
    // Pokes of the face; the count runs on across conversations.
    presentation::Pokes pokes = {};
    // The taught replies being read in at start-up; none: they are read
    // when the first turn needs them.
    KnowledgeWarmUp* knowledgeWarmUp = nullptr;
    // The conversation's history, which the boxes of `dialogs` are written
    // into; none: the conversation window keeps one of its own.
    presentation::ConversationHistory* history = nullptr;
};

// The program's title, which message boxes without a title of their own carry.
inline QString programTitle()
{
    const auto title = presentation::kProgramTitle;
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

}  // namespace rixam::gui
