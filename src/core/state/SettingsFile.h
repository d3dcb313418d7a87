#pragma once

#include "state/Settings.h"

#include <filesystem>
#include <stdexcept>

namespace rixam {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a JSON settings file such as
//   {"homePage": "WWW.EXAMPLE.ORG", "bestFriend": "ANNE", "rudenessRemarkPercent": 10}
// Keys that are missing keep their defaults; a missing file gives the
// defaults. Throws SettingsError for a file that cannot be read or parsed,
// an unknown key or a value of the wrong type.
Settings loadSettings(const std::filesystem::path& file);

}  // namespace rixam
