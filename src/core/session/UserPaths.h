#pragma once

#include <filesystem>
#include <string>

namespace rixam {

// The per-user data directory: $XDG_DATA_HOME/rixam, else ~/.local/share/rixam.
std::filesystem::path defaultDataDirectory();
// The settings file: $XDG_CONFIG_HOME/rixam/settings.json, else ~/.config/rixam/settings.json.
std::filesystem::path defaultSettingsFile();

// The directory given as an option, or the per-user data directory when none was given.
std::filesystem::path dataDirectory(const std::string& option);

// dataDirectory(option), created when missing. Empty `error` when it can be
// used; otherwise why not.
std::filesystem::path openDataDirectory(const std::string& option, std::string& error);

}  // namespace rixam
