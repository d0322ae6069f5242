// The POSIX TZ rule that closes a TZif file (and that the TZ variable may
// hold): a standard offset and, optionally, a daylight offset with the
// yearly dates of its start and end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrill::site {

struct ZonePeriod {
    int offsetSeconds = 0;     // local time minus UT
    std::string abbreviation;  // "CET", "CEST", "+0530"
    bool daylight = false;
};

// A yearly date of a rule: Jn (day 1..365, no 29 February), n (day 0..365,
// counting 29 February) or Mm.w.d (day d of week w of month m, week 5 the
// last), and the local time of day of the change in seconds (may be
// negative or above 24 hours).
struct RuleDate {
    enum class Kind { julianNoLeap, zeroBased, monthWeekDay };
    Kind kind = Kind::monthWeekDay;
    int day = 0;    // Jn, n, or the weekday d (0 = Sunday)
    int month = 0;  // Mm.w.d
    int week = 0;
    std::int64_t timeOfDay = 2 * 3600;
};

struct PosixZoneRule {
    ZonePeriod standard;
    std::optional<ZonePeriod> daylight;
    RuleDate start;  // of daylight time, in standard local time
    RuleDate end;    // of daylight time, in daylight local time
};

// Reads a rule such as "CET-1CEST,M3.5.0,M10.5.0/3" or "<+0530>-5:30";
// nullopt when the text is not one. Names are three or more letters, or
// three or more letters, digits, '+' and '-' within <...>. Offsets are
// [+-]hh[:mm[:ss]] with hours 0..24 and minutes and seconds 0..59, as POSIX
// allows (the C library caps larger values; they are refused here); the
// times of the changes may have hours up to 167, as RFC 8536 allows. A
// daylight part without dates takes the United States' rule M3.2.0,M11.1.0.
std::optional<PosixZoneRule> readPosixZoneRule(std::string_view text);

// The period in force at utSeconds (seconds of UT from 1970). The dates of
// the changes are those of the year of the standard local time at
// utSeconds. Daylight time runs from the start up to the end; a start at
// the same moment as the end means no daylight time that year.
const ZonePeriod& periodUnderRule(const PosixZoneRule& rule, std::int64_t utSeconds);

}  // namespace vantrill::site
