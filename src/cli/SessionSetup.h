#pragma once

#include "Console.h"

#include "session/Session.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace rixam::cli {

// What a session in `directory` is made of on the console: the user's
// settings, chance seeded with `seed` (from the system's entropy when none
// is given) and the system's clock. Nothing, after a message on standard
// error, when the settings cannot be read.
std::optional<SessionParts> sessionParts(const std::filesystem::path& directory, std::optional<std::uint64_t> seed,
                                         Console& console);

}  // namespace rixam::cli
