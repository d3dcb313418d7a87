#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace rixam::cli {

// The per-user data directory: $XDG_DATA_HOME/rixam, else ~/.local/share/rixam.
std::filesystem::path defaultDataDirectory();
// The settings file: $XDG_CONFIG_HOME/rixam/settings.json, else ~/.config/rixam/settings.json.
std::filesystem::path defaultSettingsFile();

// The directory given with --dir, or the per-user data directory when none was given.
std::filesystem::path dataDirectory(const std::string& option);

// dataDirectory(option), created when missing; nothing (after a message on
// `err`) when it cannot be used.
std::optional<std::filesystem::path> openDataDirectory(const std::string& option, std::ostream& err);

}  // namespace rixam::cli
