#pragma once

#include "util/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The knowledge files: entries of three lines (kind flag, trigger, reply),
// every line ended by CR LF, no header, no quoting. Reading also accepts
// lines ended by LF or CR alone.
namespace rixam::knowledge {

// The user's taught replies.
inline constexpr std::string_view kLearnFile = "LEARN.DAT";
// Knowledge supplied from outside, read before the user's own and never written.
inline constexpr std::string_view kAddOnFile = "MOREKNOW.RIX";
// The editor's scratch copy of the user's file.
inline constexpr std::string_view kScratchFile = "LEARNTMP.TMP";

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kPhraseFlag = "True";
inline constexpr std::string_view kSentenceFlag = "False";

// One entry as it is written: a phrase matches anywhere in the input, a
// sentence only the whole input.
struct Entry {
    bool phrase = false;
    std::string trigger;
    std::string reply;

    friend bool operator==(const Entry&, const Entry&) = default;
};

// Appends the three lines of an entry to `out`, each ended by CR LF. The
// flag is text, so that a flag line is written back as it was read.
void appendEntryLines(std::string& out, std::string_view flag, std::string_view trigger, std::string_view reply);

// The three lines of `entry`, each ended by CR LF. Throws
// std::invalid_argument when the trigger or reply holds a line break, which
// would shift every later entry of the file.
std::string entryLines(const Entry& entry);

// Upper case, blanks removed at both ends, then every final ".", "?" and "!"
// removed; blanks uncovered by that removal stay.
std::string normalise(std::string_view text);

// Creates an empty user file in `directory` when it is missing.
// Throws std::system_error.
void ensureLearnFile(const std::filesystem::path& directory);

// What teaching `reply` for `trigger` appends: the entry with both texts
// decoded as file bytes are (typed bytes that are not UTF-8 are code page
// 1252) and normalised, and its lines. Throws std::invalid_argument for a
// text with a line break.
struct Teaching {
    Entry entry;
    std::string lines;
};
Teaching teaching(std::string_view trigger, std::string_view reply, bool phrase);

// Where a new entry goes in a file of `bytes`: right after the last complete
// entry, so that one or two lines left over at the end (a torn write, a hand
// edit) are dropped rather than joined with the new entry; and the line end
// to write first when the last entry lacks its own (a CR alone gets its LF).
struct AppendPoint {
    std::int64_t keep = 0;
    std::string_view lineEnd;
};
AppendPoint appendPoint(std::string_view bytes);

// Appends the entry `lines` to `file` at its append point, in the file's own
// encoding, or rewrites the whole file as UTF-8 when they need it. The
// caller holds the directory's exclusive lock. Throws std::system_error; a
// failed append leaves the file as it was.
void appendEntry(const std::filesystem::path& file, std::string_view lines, const textfile::DirectoryLock& held);

// Teaches `reply` for `trigger`: both normalised, appended to the user file
// (created when missing) under the directory's exclusive lock. Returns the
// reply as stored. Throws std::system_error when the file cannot be
// written, std::invalid_argument for a text with a line break.
std::string teach(const std::filesystem::path& directory, std::string_view trigger, std::string_view reply,
                  bool phrase);

}  // namespace rixam::knowledge
