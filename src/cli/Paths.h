#pragma once

#include <filesystem>

namespace rixam::cli {

// The per-user data directory: $XDG_DATA_HOME/rixam, else ~/.local/share/rixam.
std::filesystem::path defaultDataDirectory();
// The settings file: $XDG_CONFIG_HOME/rixam/settings.json, else ~/.config/rixam/settings.json.
std::filesystem::path defaultSettingsFile();

}  // namespace rixam::cli
