// Moments of Universal Time on the Gregorian calendar: their ISO 8601 texts,
// their calendar fields and the Observation that the entries would hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "time/observation.hpp"

namespace vantrill::moments {

// A moment of UT in whole seconds from 1970-01-01T00:00, on the Gregorian
// calendar extended to every year from 0 to 9999.
struct UtMoment {
    std::int64_t seconds = 0;

    friend auto operator<=>(const UtMoment&, const UtMoment&) = default;
};

struct CalendarMoment {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
};

struct MomentLimits {
    static constexpr int firstYear = 0;
    static constexpr int lastYear = 9999;
    static constexpr std::int64_t secondsPerMinute = 60;
    static constexpr std::int64_t secondsPerHour = 3600;
    static constexpr std::int64_t secondsPerDay = 86400;
};

CalendarMoment calendarMomentOf(UtMoment moment);
UtMoment utMomentOf(const CalendarMoment& calendar);

// The outcome of reading a moment: the moment, or what is wrong with the text.
struct MomentReading {
    std::optional<UtMoment> moment;
    std::string problem;
};

// Reads YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, with an optional trailing
// Z; every field must lie within the calendar (no hour 24, no leap second).
MomentReading readUtMoment(std::string_view text);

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
