#pragma once

#include "state/PersonProfile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The person file: a profile kept between conversations as 15 text lines
// ended by CR LF. Lines 1 and 2 sign the file, line 3 holds the name, line 4
// the sex, lines 5 to 14 the ten counts (ordered by kCountFields) and line
// 15 the subject.
namespace rixam::persons {

inline constexpr std::string_view kFirstSignature = "RIXAM V.3.0 BY THE RIXAM TEAM";
inline constexpr std::string_view kSecondSignature = "--RIXAM SAVE PERSON FILE";
inline constexpr std::size_t kPersonFileLines = 15;
inline constexpr std::string_view kPersonFileExtension = ".PSN";
// The base name of a person whose name leaves no usable file name.
inline constexpr std::string_view kFallbackBaseName = "ANONYMOU";

// The file content for `profile`, every line ended by CR LF.
std::string personFileText(const PersonProfile& profile);

// The file's base name for `userName`: its first 8 characters, blanks
// trimmed, cut at the first blank. Characters a file name cannot safely
// hold (path separators, control characters, NUL and the characters
// Windows refuses) become "_"; leading dots are dropped, so that no file is
// hidden; an empty or dot-only result becomes kFallbackBaseName. The result never leaves the directory it is put in.
std::string personBaseName(std::string_view userName);

struct SaveResult {
    std::filesystem::path file;
    bool saved = false;
    std::string error;                  // why the write failed; empty when saved
    std::vector<std::string> messages;  // message boxes to show, in order
};

// Writes `profile` to its person file in `directory`, replacing any older
// file of that name atomically.
SaveResult savePerson(const PersonProfile& profile, const std::filesystem::path& directory);

// True when `file` names a person file: it ends in "PSN" in any letter case.
bool hasPersonFileExtension(const std::filesystem::path& file);

enum class LoadStatus { Loaded, NotPersonFile, BadSignature, ReadError };

struct LoadResult {
    LoadStatus status = LoadStatus::ReadError;
    int errorNumber = 0;  // for ReadError: 53, 62, 75 or 6
    std::string message;  // the message box; empty when loaded
};

// Reads the person file `file` into `profile`: name, sex, the ten counts and
// the subject. On any failure `profile` is left as it was.
LoadResult loadPerson(const std::filesystem::path& file, PersonProfile& profile);

}  // namespace rixam::persons
