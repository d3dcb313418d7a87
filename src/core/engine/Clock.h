#pragma once

#include <string>

namespace rixam {

// Local calendar time, as the persona reads it off the clock.
struct LocalTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

// "hh:mm:ss" on a 24-hour clock.
std::string formatTime(const LocalTime& time);
// "mm-dd-yyyy".
std::string formatDate(const LocalTime& time);

}  // namespace rixam
