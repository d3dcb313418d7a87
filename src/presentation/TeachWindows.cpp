#include "TeachWindows.h"

#include "TeachTexts.h"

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

Effects editorHelp()
{
    return {{.kind = Effect::Kind::Message, .text = teach::editorHelp(), .title = teach::kEditorHelpTitle}};
}

Effects teachHelp()
{
    return {{.kind = Effect::Kind::Message, .text = teach::teachHelp(), .title = teach::kTeachHelpTitle}};
}

}  // namespace rixam::presentation
