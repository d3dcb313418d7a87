#pragma once

#include "ConversationWindow.h"

#include "knowledge/KnowledgeEditor.h"

namespace rixam::presentation {

// What the knowledge editor's window does with the result of one of its
// operations, in this order: the beep, then the message. Whether the window
// closes or shows the current entry, the result's `closed` says.
Effects editorEffects(const knowledge::EditorResult& result);

// The editor's and the teach dialog's help boxes.
Effects editorHelp();
Effects teachHelp();

}  // namespace rixam::presentation
