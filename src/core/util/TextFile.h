#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The knowledge and person files are Windows ANSI (code page 1252) text, as
// they always were; the program's text is UTF-8. Reading accepts both: a
// file that is valid UTF-8 is taken as UTF-8 (users edit these files in
// modern editors), anything else as code page 1252. Writing uses code page
// 1252 whenever every character fits, so old readers keep working, and
// writes the whole file as UTF-8 otherwise, so no character is ever lost.
namespace rixam::textfile {

enum class Encoding { Cp1252, Utf8 };

bool isValidUtf8(std::string_view bytes);

// File bytes as UTF-8 text.
std::string decode(std::string_view bytes);
// Code page 1252 bytes of `text`, or nothing when a character does not fit.
std::optional<std::string> encodeCp1252(std::string_view text);
// The bytes to store for `text` and the encoding they are in.
std::pair<std::string, Encoding> encode(std::string_view text);

// The lines of a file's text without their line ends: a line ends at LF, and
// a CR at the end of a line is dropped. A final line end starts no further
// line; text after the last line end is one more line.
std::vector<std::string_view> splitLines(std::string_view text);

// A file's decoded text, or why it could not be read.
struct ReadResult {
    std::string text;       // empty when `error` is set
    std::error_code error;  // the failing call's errno; EISDIR for a directory

    friend bool operator==(const ReadResult&, const ReadResult&) = default;
};

// Reads the whole of `file` and decodes it.
ReadResult read(const std::filesystem::path& file);

// Replaces `file` by `text` atomically: the bytes go to a new file beside
// it, are flushed to disk and then renamed over it, so `file` is always
// either the old or the new complete file. Throws std::system_error.
void writeAtomically(const std::filesystem::path& file, std::string_view text);

// Appends `text` to `file`, creating it when missing. Appends in the file's
// own encoding; when `text` needs UTF-8 and the file is code page 1252, the
// whole file is rewritten atomically as UTF-8. Throws std::system_error.
void append(const std::filesystem::path& file, std::string_view text);

}  // namespace rixam::textfile
