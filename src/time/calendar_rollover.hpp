// Bringing the Observation back into range after a time step.
#pragma once

#include "time/observation.hpp"

namespace vantrill::timekeeping {

// Carries minutes into hours and hours into days, then a day beyond the
// month's end into the first of the next month, and month 13 into the next
// year. Nothing is borrowed: negative fields stay as they are.
void rollCalendarOver(Observation& observation);

}  // namespace vantrill::timekeeping
