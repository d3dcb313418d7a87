#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace rixam::cli {

// The directory given with --dir, or the per-user data directory when none was given.
std::filesystem::path dataDirectory(const std::string& option);

// dataDirectory(option), created when missing; nothing (after a message on
// `err`) when it cannot be used.
std::optional<std::filesystem::path> openDataDirectory(const std::string& option, std::ostream& err);

}  // namespace rixam::cli
