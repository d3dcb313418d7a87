/*
 * Turns a file box's star pattern into a name ending, then uses that ending either to list a
 * directory's matching files or to build a browser's filter text.
 */
#include "FileChoices.h"

#include "util/Text.h"

#include <algorithm>
#include <system_error>

namespace rixam::presentation {

namespace {

// "*.PSN" takes every name ending in ".PSN".
std::string_view endingOf(std::string_view pattern)
{
    // A lone "*" leaves an empty ending, which every name has. The result is a view into the
    // pattern's own characters.
    return pattern.starts_with('*') ? pattern.substr(1) : pattern;
}

}  // namespace

std::vector<std::string> filesOffered(const std::filesystem::path& directory, std::string_view pattern)
{
    const auto ending = text::toUpper(endingOf(pattern));
    std::vector<std::string> names;
    std::error_code error;
    // A directory that cannot be opened yields no entries, so the list comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const auto name = entry.path().filename().string();
        if (entry.is_regular_file(error) && text::toUpper(name).ends_with(ending)) {
            names.push_back(name);
        }
    }
    // Directory order is unspecified. The sort compares character codes, so "B.PSN" comes before
    // "a.PSN".
    std::sort(names.begin(), names.end());
    return names;
}

std::string acceptedExtensions(std::string_view pattern)
{
    const auto ending = endingOf(pattern);
    return text::toUpper(ending) + "," + text::toLower(ending);
}

}  // namespace rixam::presentation
