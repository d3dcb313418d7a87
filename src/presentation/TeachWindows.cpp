#include "TeachWindows.h"

#include "TeachTexts.h"

#include "knowledge/KnowledgeFile.h"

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

Effects editorHelp()
{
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
    if (answer != Answer::Yes) {
        return std::nullopt;
    }
    return editor.deleteAll();
}

}  // namespace rixam::presentation
