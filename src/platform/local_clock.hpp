// Moments of the local calendar and the system's local clock.
#pragma once

#include <chrono>

#include "screen/display.hpp"

namespace vantrill::platform {

// A local date and time of day to the microsecond, free of any time zone:
// adding a duration carries through the calendar with its real month
// lengths and leap years.
using LocalMoment = std::chrono::local_time<std::chrono::microseconds>;

// The moment as the fields of a clock reading.
text::LocalDateTime localDateTimeOf(LocalMoment moment);

// The system's local date and time now (the local time zone applied).
LocalMoment systemLocalNow();

}  // namespace vantrill::platform
