#pragma once

#include "state/PersonProfile.h"

#include <string>

// What the persona recites of a person it is told to forget.
namespace rixam::persons {

// The annoyance count as a percentage (count x 100 / 17), with at most two
// decimals and no trailing zeros: 1 -> "5.88", 17 -> "100".
std::string annoyancePercent(Count annoyanceCount);

// The sentences the persona remembers of `profile`, in order.
std::string memorySummary(const PersonProfile& profile);

// The message box that recites the summary.
std::string memorySummaryMessage(const PersonProfile& profile);

}  // namespace rixam::persons
