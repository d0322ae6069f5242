// The clock as the console's texts: "hh:mm:ss" and "mm-dd-yyyy".
#pragma once

#include <string>

#include "time/civil_time.hpp"

namespace vantrill::text {

using timekeeping::ClockReading;

struct ClockTexts {
    std::string time;  // hh:mm:ss, rounded to the nearest second
    std::string date;  // mm-dd-yyyy, of the same rounded moment
};

// The time of day of one clock reading, rounded to the nearest second
// (hundredths of 50 or more round up, carrying into the minutes and hours;
// past 23:59:59 it wraps to 00:00:00).
std::string clockTimeText(const ClockReading& moment);

// The date of one clock reading as it stands.
std::string clockDateText(const ClockReading& moment);

// The clock reading rounded to the nearest second, as the texts show it:
// hundredths of 50 or more round up, and every carry goes on up to the date
// (23:59:59.5 on December 31 gives 00:00:00 on January 1, the year beyond).
// The fraction is 0; the year is not cut to four digits.
ClockReading roundedClockReading(const ClockReading& moment);

// Both texts of one clock reading, with the rounding of the seconds carried
// into the date: 23:59:59.5 on December 31 gives 00:00:00 on January 1. The
// date shows the last four digits of the year, so a carry past the year 9999
// shows 0000 as the time shows 00:00:00.
ClockTexts clockTexts(const ClockReading& moment);

}  // namespace vantrill::text
