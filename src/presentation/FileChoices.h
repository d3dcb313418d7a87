#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What a file box offers of the files kept in a directory, for a front end
// that draws the box itself (the page, whose files live in the browser).
namespace rixam::presentation {

// The files of `directory` that the box's `pattern` ("*.PSN") takes, in
// either letter case, sorted by name. Directories are not offered.
std::vector<std::string> filesOffered(const std::filesystem::path& directory, std::string_view pattern);

// The extensions a browser's file input accepts for `pattern`: ".PSN,.psn".
std::string acceptedExtensions(std::string_view pattern);

}  // namespace rixam::presentation
