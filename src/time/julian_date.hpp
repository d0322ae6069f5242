// The Julian date of an Observation.
#pragma once

#include "time/observation.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::timekeeping {

// Reads the Observation (unchanged) and writes every field of the
// TimeArguments (doubles). The calendar is not checked: month 13 of a year is
// January of the next, day 30 of February is March 1 or 2.
void computeTimeArguments(const Observation& observation, TimeArguments& arguments);

}  // namespace vantrill::timekeeping
