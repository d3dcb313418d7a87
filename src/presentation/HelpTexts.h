#pragma once

#include <span>
#include <string_view>

// The help window's texts, line by line; an empty entry is an empty line.
namespace rixam::presentation::help {

std::span<const std::string_view> welcome();
std::span<const std::string_view> whatIsRix();
std::span<const std::string_view> howToUse();
std::span<const std::string_view> features();

}  // namespace rixam::presentation::help
