#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rixam {
class Dialogs;
class Session;
}  // namespace rixam

// The texts of the teach dialog and the knowledge editor.
namespace rixam::presentation::teach {

inline constexpr std::string_view kTeachHelpTitle = "Help for Rix's learning Routine";
// The teach dialog's help, line by line; an empty entry is an empty line.
std::span<const std::string_view> teachHelpLines();
// The teach dialog's help as its box shows it: every line ended by LF.
std::string teachHelp();

inline constexpr std::string_view kEditorHelpTitle = "HELP";
// The knowledge editor's help, one paragraph.
std::string editorHelp();

// The teach dialog could not store the entry; `reason` says why.
std::string notStoredMessage(std::string_view reason);

// The teach dialog's OK: teaches the entry through the session's knowledge
// index; when it cannot be stored, says so in a message box. True when stored.
bool teachEntry(Session& session, Dialogs& dialogs, std::string_view trigger, std::string_view reply, bool phrase);

}  // namespace rixam::presentation::teach
