/*
 * Runs the teach dialog as a state machine without drawing anything: each event changes m_state
 * and returns it for the front end to show. The state starts open, and OK, cancel or the editor's
 * closing sets `closed`, after which the events leave it alone until open() resets it. The free
 * functions serve the knowledge editor's window and the steps that the dialog shares with it.
 */
#include "TeachWindows.h"

#include "TeachTexts.h"

#include "knowledge/KnowledgeFile.h"

#include <utility>

namespace rixam::presentation {

Effects editorEffects(const knowledge::EditorResult& result)
{
    Effects effects;
    if (result.beep) {
        effects.push_back({.kind = Effect::Kind::Beep});
    }
    if (!result.message.empty()) {
        effects.push_back({.kind = Effect::Kind::Message, .text = result.message});
    }
    return effects;
}

TeachOk teachOk(Session& session, Dialogs& dialogs, std::string_view trigger, std::string_view reply, bool phrase)
{
    // The normalised reply is set before the attempt, so the box shows it even when storing fails;
    // `taught` stays empty then.
    TeachOk ok{knowledge::normalise(reply), {}};
    if (teach::teachEntry(session, dialogs, trigger, reply, phrase)) {
        ok.taught = ok.replyShown;
    }
    return ok;
}

void editorClosedOverTeach(Session& session)
{
    knowledge::removeScratchCopy(session.directory());
}

TeachDialog::TeachDialog(Session& session, Dialogs& dialogs, std::string sentence)
    : m_session(session), m_dialogs(dialogs), m_sentence(std::move(sentence))
{
}

const TeachDialogState& TeachDialog::open()
{
    // Clears `closed` as well, without which activate() would return at once for a dialog shown a
    // second time.
    m_state = {};
    return activate();
}

const TeachDialogState& TeachDialog::activate()
{
    if (m_state.closed != TeachClosed::No) {
        return m_state;
    }
    // Only the reply box keeps a selection: the sentence box is filled anew.
    if (m_state.focus != TeachFocus::Reply) {
        // This must run before the focus is set to the reply box below, or the test would no
        // longer see where the focus was.
        m_state.focusedTextSelected = false;
    }
    // Edits made to the sentence box are lost on each activation, while the reply box keeps its
    // text.
    m_state.trigger = m_sentence;
    m_state.focus = TeachFocus::Reply;
    return m_state;
}

const TeachDialogState& TeachDialog::deactivate()
{
    if (m_state.closed == TeachClosed::No && m_state.focus != TeachFocus::Other) {
        m_state.focusedTextSelected = true;
    }
    return m_state;
}

const TeachDialogState& TeachDialog::edit(TeachBox box, std::string text)
{
    if (m_state.closed != TeachClosed::No) {
        return m_state;
    }
    const bool trigger = box == TeachBox::Trigger;
    (trigger ? m_state.trigger : m_state.reply) = std::move(text);
    // New text ends the selection only in the box that has the focus; a change to the other box
    // leaves it as it was.
    if (m_state.focus == (trigger ? TeachFocus::Trigger : TeachFocus::Reply)) {
        m_state.focusedTextSelected = false;
    }
    return m_state;
}

const TeachDialogState& TeachDialog::choose(TeachKind kind)
{
    if (m_state.closed == TeachClosed::No) {
        m_state.kind = kind;
    }
    return m_state;
}

const TeachDialogState& TeachDialog::focusMoved(TeachFocus focus)
{
    // A report of the focus it already has changes nothing, so a selection made by deactivate()
    // survives it.
    if (m_state.closed == TeachClosed::No && focus != m_state.focus) {
        m_state.focus = focus;
        m_state.focusedTextSelected = false;
    }
    return m_state;
}

const TeachDialogState& TeachDialog::ok()
{
    if (m_state.closed != TeachClosed::No) {
        return m_state;
    }
    // An entry is a phrase only when the user said so.
    auto taught = teachOk(m_session, m_dialogs, m_state.trigger, m_state.reply, m_state.kind == TeachKind::Phrase);
    m_state.reply = std::move(taught.replyShown);
    m_state.taught = std::move(taught.taught);
    // Closes even when nothing was stored; `taught` tells the two cases apart, and teachEntry has
    // shown a message for the failures it handles.
    m_state.closed = TeachClosed::Ok;
    return m_state;
}

const TeachDialogState& TeachDialog::cancel()
{
    if (m_state.closed == TeachClosed::No) {
        m_state.closed = TeachClosed::Cancel;
    }
    return m_state;
}

Effects TeachDialog::help() const
{
    return teachHelp();
}

const TeachDialogState& TeachDialog::editorClosed()
{
    if (m_state.closed != TeachClosed::No) {
        return m_state;
    }
    editorClosedOverTeach(m_session);
    // Must come before `closed` is set, because activate() does nothing on a closed dialog and the
    // sentence would not be shown again.
    activate();
    m_state.closed = TeachClosed::Editor;
    return m_state;
}

Effects editorHelp()
{
    // The teach:: qualifier matters: the plain name would find this function itself, which returns
    // Effects and not the text.
    return {{.kind = Effect::Kind::Message, .text = teach::editorHelp(), .title = teach::kEditorHelpTitle}};
}

Effects teachHelp()
{
    return {{.kind = Effect::Kind::Message, .text = teach::teachHelp(), .title = teach::kTeachHelpTitle}};
}

std::optional<knowledge::EditorResult> editorDeleteAll(knowledge::KnowledgeEditor& editor, Dialogs& dialogs)
{
    const auto answer = dialogs.show({.text = knowledge::kDeleteAllQuestion,
                                      .title = knowledge::kDeleteAllTitle,
                                      .buttons = Buttons::YesNo,
                                      .icon = Icon::Warning});
    // An answer other than Yes, be it No or a way out of the box, leaves the editor untouched and
    // gives no result.
    if (answer != Answer::Yes) {
        return std::nullopt;
    }
    return editor.deleteAll();
}

}  // namespace rixam::presentation
