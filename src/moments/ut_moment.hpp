// Moments of Universal Time on the Gregorian calendar: their ISO 8601 texts
// and the Observation that the entries would hold. Their calendar fields are
// those of time/civil_time.hpp (civilTimeOf, secondsOf), on the same count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "time/civil_time.hpp"
#include "time/observation.hpp"

namespace vantrill::moments {

// A moment of UT in whole seconds from 1970-01-01T00:00 (the count of
// timekeeping::secondsOf), on the Gregorian calendar extended to every year from 0 to 9999.
struct UtMoment {
    std::int64_t seconds = 0;

    friend auto operator<=>(const UtMoment&, const UtMoment&) = default;
};

// YYYY-MM-DDTHH:MM, with :SS appended when withSeconds is set. The moment
// must lie within the years 0 to 9999, which every reading and range check
// of the tool ensures.
std::string formatUtMoment(UtMoment moment, bool withSeconds);

// The same text appended to text.
void appendUtMoment(std::string& text, UtMoment moment, bool withSeconds);

// The Observation that typing this moment into the five entries stores:
// year, month, day and hour as they are, the minute with the seconds as its
// fraction, each rounded to single precision.
timekeeping::Observation observationOf(UtMoment moment);

}  // namespace vantrill::moments
