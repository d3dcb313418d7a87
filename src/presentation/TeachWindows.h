#pragma once

#include "ConversationWindow.h"

#include "knowledge/KnowledgeEditor.h"
#include "session/Session.h"

#include <optional>
#include <string>
#include <string_view>

namespace rixam::presentation {

// What the knowledge editor's window does with the result of one of its
// operations, in this order: the beep, then the message. Whether the window
// closes or shows the current entry, the result's `closed` says.
Effects editorEffects(const knowledge::EditorResult& result);

// The editor's Delete ALL: the question through `dialogs` first; only Yes
// deletes the file, and only then is there a result for the window.
std::optional<knowledge::EditorResult> editorDeleteAll(knowledge::KnowledgeEditor& editor, Dialogs& dialogs);

// The teach dialog's OK: the reply box shows the reply as it is stored
// (normalised), and that is the reply taught; when it cannot be stored the
// dialog has said so through `dialogs` and nothing is taught. The dialog
// closes either way.
struct TeachOk {
    std::string replyShown;
    std::string taught;
};
TeachOk teachOk(Session& session, Dialogs& dialogs, std::string_view trigger, std::string_view reply, bool phrase);

// The editor opened from the teach dialog closed: its scratch copy goes, and
// the dialog (which shows its sentence again) closes with nothing taught.
void editorClosedOverTeach(Session& session);

// The editor's and the teach dialog's help boxes.
Effects editorHelp();
Effects teachHelp();

}  // namespace rixam::presentation
