#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace rixam {

using Count = std::int64_t;

// Counts never wrap: raising the largest count leaves it the largest. The
// thresholds that count are exact equalities far below it, so a count that
// stopped there triggers none, as any count above a threshold does not.
constexpr Count raised(Count count)
{
    return count == std::numeric_limits<Count>::max() ? count : count + 1;
}
// Raises `count` by one as `raised` does; gives the new value.
constexpr Count raise(Count& count)
{
    count = raised(count);
    return count;
}

// The ten behaviour counts the engine keeps about the person it talks to.
struct PersonCounts {
    Count talkAboutMeCount = 0;
    Count insultCount = 0;
    Count swearCount = 0;
    Count hateCount = 0;
    Count gibberishCount = 0;
    Count notUnderstoodCount = 0;
    Count complimentCount = 0;
    Count loveCount = 0;
    Count moodCount = 0;
    Count putDownCount = 0;

    bool operator==(const PersonCounts&) const = default;
};

// The person the persona is talking to.
struct PersonProfile {
    std::string name;
    std::string sex;  // "M", "F" or empty
    PersonCounts counts;
    std::string subject;  // the last conversation subject, empty when none

    bool operator==(const PersonProfile&) const = default;
};

// The one place that maps the historic label numbers of the profile to its
// fields: the person file orders its lines by them and the face reads them.
struct CountField {
    Count PersonCounts::*member;
    int label;              // number of the profile label that held the count
    int personFileLine;     // line of the person file that stores it
    std::string_view name;  // the engine's name, also used in JSON output
};

inline constexpr std::array<CountField, 10> kCountFields = {{
    {&PersonCounts::talkAboutMeCount,   1,  5, "talkAboutMeCount"},
    {&PersonCounts::insultCount,        2,  6, "insultCount"},
    {&PersonCounts::swearCount,         3,  7, "swearCount"},
    {&PersonCounts::hateCount,          4,  8, "hateCount"},
    {&PersonCounts::gibberishCount,     5, 10, "gibberishCount"},
    {&PersonCounts::notUnderstoodCount, 6, 11, "notUnderstoodCount"},
    {&PersonCounts::complimentCount,    7, 12, "complimentCount"},
    {&PersonCounts::loveCount,          8, 13, "loveCount"},
    {&PersonCounts::moodCount,          9, 14, "moodCount"},
    {&PersonCounts::putDownCount,      14,  9, "putDownCount"},
}};

// The count that lived in profile label `label` (1-9 or 14); 0 for any other label.
Count countByLabel(const PersonCounts& counts, int label);

}  // namespace rixam
