#pragma once

#include <string_view>

// The history window's texts, the same on the desktop and on the page.
namespace rixam::presentation::history {

inline constexpr std::string_view kTitle = "RIXAM III - CONVERSATION HISTORY";
inline constexpr std::string_view kTextName = "Conversation history";
inline constexpr std::string_view kFindName = "Find in the history";
inline constexpr std::string_view kNotFound = "Not found";
// The buttons' captions; '&' marks the letter that Alt presses with.
inline constexpr std::string_view kNextCaption = "&Next";
inline constexpr std::string_view kPreviousCaption = "&Previous";
inline constexpr std::string_view kCopyCaption = "&Copy";
inline constexpr std::string_view kCloseCaption = "Cl&ose";
// The entry that opens the window, and its key.
inline constexpr std::string_view kOpen = "History...";
inline constexpr std::string_view kOpenKey = "Ctrl+H";
// The names files are saved under by default.
inline constexpr std::string_view kTextFileName = "conversation.txt";
inline constexpr std::string_view kHtmlFileName = "conversation.html";

}  // namespace rixam::presentation::history
