// Moments of the calendar and the system's clock in Universal Time.
#pragma once

#include <chrono>

#include "screen/display.hpp"

namespace vantrill::platform {

// A date and time of day to the microsecond, free of any time zone: adding a
// duration carries through the calendar with its real month lengths and leap
// years. The program's clock holds Universal Time in it.
using ClockMoment = std::chrono::local_time<std::chrono::microseconds>;

// The moment as the fields of a clock reading.
timekeeping::ClockReading clockReadingOf(ClockMoment moment);

// The system's date and time now in Universal Time, to the microsecond. The
// local time zone (TZ, the system's zone) plays no part: the entries ask for
// Universal Time, and the clock offers it.
ClockMoment systemUniversalNow();

}  // namespace vantrill::platform
