#pragma once

#include "session/Dialogs.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Files a user brings from their computer into a conversation's directory
// (the web page's own files): each is read and checked before it is
// stored, so that nothing stored is replaced by a file Rix cannot use.
namespace rixam::fileimport {

// The largest file taken in. A taught-reply file this large (some 90,000
// entries) is checked and stored in the browser in about 0.6 s and answers
// the first turn after it in about 0.5 s; later turns read only what changed.
inline constexpr std::uintmax_t kSizeLimit = 8 * 1024 * 1024;

// The name a file chosen as `chosenName` (a path's last part counts) is
// stored under: LEARN.DAT in any letter case is LEARN.DAT, a person file
// (NAME.PSN, any letter case) keeps its name. Nothing for any other name,
// also a hidden one or one holding characters a file name must not hold.
std::optional<std::string> storedName(std::string_view chosenName);

// Why a file of `size` bytes chosen as `chosenName` is not even read: it is
// larger than kSizeLimit. Empty when it may be read.
std::string sizeRefusal(std::string_view chosenName, std::uintmax_t size);

// Why the file `copy` cannot be stored under its name: not a name Rix
// keeps, too large, or content that does not read as what the name says (a
// person file that does not load as the load flow loads one; a taught-reply
// file that is not text in entries of three lines, each with a kind flag the
// lookup reads as True or False). Empty when it can.
std::string refusal(const std::filesystem::path& copy);

enum class Outcome {
    Stored,     // stored, new or in place of the one of that name
    Unchanged,  // the one stored is the same
    Refused,    // the file failed its checks; the refusal was shown
    Declined,   // the user kept the one stored
    Failed,     // could not be written; the reason was shown
};

// Stores `copy`, a file chosen on the computer and held outside `directory`,
// in `directory` under its stored name, as its bytes are. A refusal is
// shown and nothing changes; another file of that name is replaced only
// when the user says so.
Outcome store(const std::filesystem::path& copy, const std::filesystem::path& directory, Dialogs& dialogs);

// Removes the file `name` from `directory` when the user says so; answers
// whether it is gone. A failure is shown.
bool remove(std::string_view name, const std::filesystem::path& directory, Dialogs& dialogs);

}  // namespace rixam::fileimport
