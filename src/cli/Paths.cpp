#include "Paths.h"

#include <cstdlib>

namespace rixam::cli {

namespace {

// $variable when it is set to an absolute path, else ~/fallback.
std::filesystem::path userDirectory(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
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

}  // namespace rixam::cli
