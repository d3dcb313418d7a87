/*
 * Turns the directory option into a usable directory: an empty option selects the default, and
 * opening also creates missing parents and reports failure on the given stream.
 */
#include "DataDirectory.h"

#include "Paths.h"

#include <ostream>
#include <system_error>

namespace rixam::cli {

std::filesystem::path dataDirectory(const std::string& option)
{
    return option.empty() ? defaultDataDirectory() : std::filesystem::path(option);
}

std::optional<std::filesystem::path> openDataDirectory(const std::string& option, std::ostream& err)
{
    const auto directory = dataDirectory(option);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // An existing directory is no error for create_directories, so the error code is tested and
    // not its return value. The second test runs only when no error was set, which is when the
    // fixed text "not a directory" is printed.
    if (error || !std::filesystem::is_directory(directory)) {
        err << "rixam-cli: cannot use directory " << directory.string() << ": "
            << (error ? error.message() : "not a directory") << '\n';
        return std::nullopt;
    }
    return directory;
}

}  // namespace rixam::cli
