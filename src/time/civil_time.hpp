// Calendar dates and clock times on the proleptic Gregorian calendar,
// counted in seconds from 1970-01-01T00:00 of the same clock.
#pragma once

#include <cstdint>

namespace vantrill::timekeeping {

struct CivilTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
};

// A reading of a clock that keeps Universal Time: the civil time to the
// whole second (a leap second reads 60) and the fraction of a second that
// has passed beyond it.
struct ClockReading {
    CivilTime time;
    double fraction = 0;  // of a second, 0 up to 1
};

struct CivilLimits {
    static constexpr int firstYear = 0;
    static constexpr int lastYear = 9999;
    static constexpr std::int64_t secondsPerMinute = 60;
    static constexpr std::int64_t secondsPerHour = 3600;
    static constexpr std::int64_t secondsPerDay = 86400;
};

// The seconds from 1970-01-01T00:00 to the time.
std::int64_t secondsOf(const CivilTime& time);

// The time at so many seconds from 1970-01-01T00:00 (floor division:
// negative counts go back before 1970).
CivilTime civilTimeOf(std::int64_t seconds);

// The day of the week, 0 = Sunday, of the day so many days from 1970-01-01.
int weekdayOf(std::int64_t days);

}  // namespace vantrill::timekeeping
