#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rixam::knowledge {

enum class EntryKind { Phrase, Sentence };

// The kind an entry's flag line gives it, read as a delimited field; no
// kind for any other flag, which makes the lookup skip the entry.
std::optional<EntryKind> readFlag(std::string_view line);

// Looks `lookupText` up in the taught-reply files of `directory` (the add-on
// file first, then the user's own): each matching entry replaces `buffer` by
// "@@" and its reply, so the last match wins. Missing files have no entries.
//
// This is the straight scan that reads both files on every call. The
// program looks replies up through KnowledgeIndex, which must give the same
// answers; the scan stays as the reference it is tested and measured against.
void lookupTaughtReply(const std::filesystem::path& directory, std::string_view lookupText, std::string& buffer);

}  // namespace rixam::knowledge
