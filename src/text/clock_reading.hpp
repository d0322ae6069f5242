// One reading of the clock: a date and a time of day, as its fields.
#pragma once

namespace vantrill::text {

// A date and time of day as read from the program's clock, which keeps
// Universal Time.
struct ClockReading {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    double second = 0;  // 0 up to 60, with its fraction
};

}  // namespace vantrill::text
