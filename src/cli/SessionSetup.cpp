/*
 * Gathers the directory, settings, random source and clock for a session, and yields nothing if
 * the settings cannot be loaded.
 */
#include "SessionSetup.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "session/UserPaths.h"
#include "state/SettingsFile.h"

#include <memory>
#include <ostream>

namespace rixam::cli {

std::optional<SessionParts> sessionParts(const std::filesystem::path& directory, std::optional<std::uint64_t> seed,
                                         Console& console)
{
    SessionParts parts;
    parts.directory = directory;
    try {
        parts.settings = loadSettings(defaultSettingsFile());
    } catch (const SettingsError& e) {
        console.err << "rixam-cli: " << e.what() << '\n';
        return std::nullopt;
    }
    // Without a seed the default constructor is used; a seed of 0 still counts as given, because
    // the test is on the optional.
    parts.random = seed ? std::make_unique<SeededRandom>(*seed) : std::make_unique<SeededRandom>();
    parts.clock = std::make_unique<SystemClock>();
    return parts;
}

}  // namespace rixam::cli
