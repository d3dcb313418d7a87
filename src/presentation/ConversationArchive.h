#pragma once

#include "ConversationHistory.h"

#include <filesystem>
#include <functional>
#include <string>

namespace rixam::presentation {

// The folder of the data directory that keeps finished conversations.
inline constexpr std::string_view kConversationsFolder = "conversations";

struct KeptConversation {
    std::filesystem::path file;  // empty when it could not be kept
    std::string error;           // why not
};

// Writes the history's plain text into a new file of its own in the
// conversations folder of `directory`: conversation-YYYYMMDD-HHMMSS.txt by
// the time it started, with -2, -3 ... when that name is taken. The name
// never comes from what was said, and no file is replaced or followed as a
// link.
KeptConversation keepConversation(const ConversationHistory& history, const std::filesystem::path& directory);

// A finished handler for ConversationHistory that keeps each conversation
// in `directory` and tells `failed` why one could not be kept.
std::function<void(const ConversationHistory&)> conversationKeeper(std::filesystem::path directory,
                                                                   std::function<void(const std::string&)> failed);

}  // namespace rixam::presentation
