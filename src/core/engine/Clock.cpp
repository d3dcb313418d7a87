/*
 * Reads the system's local time into plain calendar fields and formats such fields as fixed-width
 * text.
 */
#include "engine/Clock.h"

#include <cstdio>
#include <ctime>

namespace rixam {

LocalTime SystemClock::now() const
{
    const std::time_t seconds = std::time(nullptr);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string formatTime(const LocalTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

std::string formatDate(const LocalTime& time)
{
    char text[32];
    // Month first, padded with zeros: 7 March 1995 gives 03-07-1995.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.month, time.day, time.year);
    return text;
}

}  // namespace rixam
