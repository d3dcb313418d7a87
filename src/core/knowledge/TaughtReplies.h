#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rixam::knowledge {

// Looks `lookupText` up in the taught-reply files of `directory` (the add-on
// file first, then the user's own): each matching entry replaces `buffer` by
// "@@" and its reply, so the last match wins. Missing files have no entries.
void lookupTaughtReply(const std::filesystem::path& directory, std::string_view lookupText, std::string& buffer);

}  // namespace rixam::knowledge
