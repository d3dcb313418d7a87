/*
 * Works out where the user's data and settings live from the environment, and prepares a data
 * directory for use. An explicit option wins over the environment, and the variables are read anew
 * on each call.
 */
#include "Paths.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

namespace rixam::cli {

namespace {

// $variable when it is set to an absolute path, else ~/fallback.
std::filesystem::path userDirectory(const char* variable, const char* fallback)
{
    // A relative value is ignored, so XDG_DATA_HOME=data gives the same result as leaving it
    // unset.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    // Without a usable HOME the path starts at the current directory, for example
    // ./.local/share/rixam for data.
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
    return option.empty() ? defaultDataDirectory() : std::filesystem::path(option);
}

std::optional<std::filesystem::path> openDataDirectory(const std::string& option, std::ostream& err)
{
    const auto directory = dataDirectory(option);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // Covers both a failed creation and a path that exists as something else; callers get a path
    // only when it names a directory.
    if (error || !std::filesystem::is_directory(directory)) {
        err << "rixam-cli: cannot use directory " << directory.string() << ": "
            << (error ? error.message() : "not a directory") << '\n';
        return std::nullopt;
    }
    return directory;
}

}  // namespace rixam::cli
