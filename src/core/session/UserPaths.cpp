/*
 * Works out where the program keeps its data and settings, from an option or the environment, and
 * creates the data directory on request.
 */
#include "session/UserPaths.h"

#include <cstdlib>
#include <system_error>

namespace rixam {

namespace {

// $variable when it is set to an absolute path, else ~/fallback.
std::filesystem::path userDirectory(const char* variable, const char* fallback)
{
    // A relative value is passed over as if the variable were not set.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    // Without a usable HOME the path starts at the current directory, as in "./.config".
    return std::filesystem::path(home != nullptr && home[0] != '\0' ? home : ".") / fallback;
}

}  // namespace

std::filesystem::path defaultDataDirectory()
{
    return userDirectory("XDG_DATA_HOME", ".local/share") / "rixam";
}

std::filesystem::path defaultSettingsFile()
{
    return userDirectory("XDG_CONFIG_HOME", ".config") / "rixam" / "settings.json";
}

std::filesystem::path dataDirectory(const std::string& option)
{
    // A given option is used as it stands, with no "rixam" added.
    return option.empty() ? defaultDataDirectory() : std::filesystem::path(option);
}

std::filesystem::path openDataDirectory(const std::string& option, std::string& error)
{
    const auto directory = dataDirectory(option);
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure || !std::filesystem::is_directory(directory)) {
        error = "cannot use directory " + directory.string() + ": "
            + (failure ? failure.message() : std::string("not a directory"));
    } else {
        error.clear();
    }
    // The path is returned after a failure too, so callers must look at `error` first.
    return directory;
}

}  // namespace rixam
