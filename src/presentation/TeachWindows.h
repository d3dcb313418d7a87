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

// The teach dialog's two boxes: Text2, the sentence, and Text1, the reply.
enum class TeachBox { Trigger, Reply };
// Where the dialog's focus is: one of the boxes, or another of its controls.
enum class TeachFocus { Trigger, Reply, Other };
// The kind options OptSentence and OptPhrase; neither is chosen on opening.
enum class TeachKind { None, Sentence, Phrase };
// How the dialog closed: not yet, OK, Cancel (or its close box), or after
// the knowledge editor.
enum class TeachClosed { No, Ok, Cancel, Editor };

// What the teach dialog shows; a front end draws it after each event.
struct TeachDialogState {
    std::string trigger;                  // Text2
    std::string reply;                    // Text1
    TeachKind kind = TeachKind::None;
    TeachFocus focus = TeachFocus::Reply;
    // The focused box's whole text selected, as END then Shift+HOME leave
    // it: the cursor at its start, so that typing replaces it.
    bool focusedTextSelected = false;
    TeachClosed closed = TeachClosed::No;
    std::string taught;                   // the reply OK stored; empty otherwise
};

// The teach dialog FRMLRN without a toolkit. Activation (on opening, and
// when the editor or the browser over it closes) shows the sentence again
// and gives the reply box the focus; deactivation (another window opens
// over it) selects the focused box's text. Once closed, events change
// nothing.
class TeachDialog {
public:
    TeachDialog(Session& session, Dialogs& dialogs, std::string sentence);

    const TeachDialogState& state() const { return m_state; }

    // The dialog shows: no kind chosen, an empty reply box, then activation.
    const TeachDialogState& open();
    const TeachDialogState& activate();
    const TeachDialogState& deactivate();

    // What the user does in the dialog's controls, as the front end sees it.
    const TeachDialogState& edit(TeachBox box, std::string text);
    const TeachDialogState& choose(TeachKind kind);
    const TeachDialogState& focusMoved(TeachFocus focus);

    // OK (or ENTER): stores the entry; the reply box shows the reply as stored.
    const TeachDialogState& ok();
    // Cancel, or the dialog's close box: nothing is taught.
    const TeachDialogState& cancel();
    // The help box.
    Effects help() const;
    // The knowledge editor, opened over the dialog by SSCommand1, closed:
    // its scratch copy goes and the dialog, activated again, closes with
    // nothing taught.
    const TeachDialogState& editorClosed();

private:
    Session& m_session;
    Dialogs& m_dialogs;
    std::string m_sentence;
    TeachDialogState m_state;
};

// The editor's and the teach dialog's help boxes.
Effects editorHelp();
Effects teachHelp();

}  // namespace rixam::presentation
