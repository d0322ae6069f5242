// The Universal Time moment being shown and computed.
#pragma once

namespace vantrill::timekeeping {

// Each field is stored as typed: a fraction, a negative number or a value
// beyond its usual range is kept. Only the calendar roll-over after a time
// step brings the fields back into range.
struct Observation {
    float year = 0;    // full year (1988, not 88)
    float month = 0;   // 1 = January
    float day = 0;     // day of the month
    float hour = 0;    // 24-hour clock
    float minute = 0;
};

}  // namespace vantrill::timekeeping
