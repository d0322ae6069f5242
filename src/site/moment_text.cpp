/*
 * Reads a typed moment into UT seconds and writes moments back as local text. The reader eats the
 * text from the left, checks each field's range before any calendar sum, and then takes one of
 * three ways: a bare date becomes a span from midnight to midnight, a time with an offset is
 * settled by that offset alone, and a time without one is looked up in the zone. Bad input comes
 * back as a message in the result, not as an exception.
 */
#include "site/moment_text.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "time/civil_time.hpp"
#include "time/gregorian_calendar.hpp"

namespace vantrill::site {

namespace {

using L = timekeeping::CivilLimits;

// A cursor over the text still to be read. It only views the characters, so the caller's text must
// outlive it.
struct Fields {
    std::string_view rest;

    // Takes exactly count digits, or takes nothing: rest moves on only after all of them have
    // passed. Signs and blanks fail. The cast is needed because isdigit is undefined for negative
    // char values.
    std::optional<int> digits(std::size_t count) {
        if (rest.size() < count) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(rest[i]))) {
                return std::nullopt;
            }
            value = value * 10 + (rest[i] - '0');
        }
        rest.remove_prefix(count);
        return value;
    }

    // Leaves the text alone on a mismatch, so a caller can try one character after another.
    bool take(char c) {
        if (!rest.empty() && rest.front() == c) {
            rest.remove_prefix(1);
            return true;
        }
        return false;
    }
};

MomentTextReading refusal(std::string problem) {
    return MomentTextReading{std::nullopt, std::move(problem)};
}

// The moment the local clock reads localSeconds: the earlier of two, or
// for a skipped reading (when allowed) the moment the clocks jump.
std::optional<std::int64_t> momentOfLocal(std::int64_t localSeconds, const TimeZone& zone,
                                          bool skippedAllowed) {
    const auto moments = zone.momentsReading(localSeconds);
    if (!moments.empty()) {
        return moments.front();
    }
    if (!skippedAllowed) {
        return std::nullopt;
    }
    // Uses the offset of a day earlier, from before the jump. With clocks at -03:00 that go from
    // 00:00 straight to 01:00, the reading 00:00 gives 03:00 UT, the jump itself.
    return localSeconds - zone.offsetAt(localSeconds - L::secondsPerDay);
}

// "Z", "+HH:MM", "-HHMM", "+HH": seconds east of UT.
std::optional<int> offsetSuffix(std::string_view text) {
    if (text == "Z" || text == "z") {
        return 0;
    }
    const auto zone = readZone(text, "");
    // readZone may accept more than offsets, so the sign is required too. front() needs text that
    // is not empty; the caller passes a suffix only when something is left.
    if (!zone.zone || (text.front() != '+' && text.front() != '-')) {
        return std::nullopt;
    }
    // An offset is the same at every moment, so any instant will do here.
    return zone.zone->offsetAt(0);
}

}  // namespace

std::int64_t momentAtLocalClock(std::int64_t localSeconds, const TimeZone& zone) {
    // Can be dereferenced unchecked: with skipped readings allowed, momentOfLocal always returns a
    // value.
    return *momentOfLocal(localSeconds, zone, true);
}

MomentTextReading readMomentText(std::string_view text, const TimeZone& zone,
                                 std::int64_t nowSeconds) {
    const std::string shown(text);
    if (text == "now") {
        return MomentTextReading{MomentText{nowSeconds, std::nullopt}, {}};
    }
    const std::string expected = "'" + shown +
                                 "' is not a moment: give now, a date as 2025-01-16, or a time "
                                 "as 2025-01-16T21:30, 2025-01-16T21:30Z or 2025-01-16T21:30+01:00";
    Fields fields{text};
    timekeeping::CivilTime time;
    const auto year = fields.digits(4);
    // Each field is tried only if its separator was there, and a missing month stops the day, so
    // one test below covers all three.
    const auto month = fields.take('-') ? fields.digits(2) : std::nullopt;
    const auto day = month && fields.take('-') ? fields.digits(2) : std::nullopt;
    if (!year || !month || !day) {
        return refusal(expected);
    }
    time.year = *year;
    time.month = *month;
    time.day = *day;
    // The month must be checked before the day, whose limit is looked up by month.
    if (time.month < 1 || time.month > 12) {
        return refusal("'" + shown + "' has no month " + std::to_string(time.month));
    }
    if (time.day < 1 || time.day > timekeeping::daysInGregorianMonth(time.year, time.month)) {
        return refusal("'" + shown + "' has no day " + std::to_string(time.day) + " in its month");
    }
    if (fields.rest.empty()) {
        const std::int64_t start = timekeeping::secondsOf(time);
        const auto from = momentOfLocal(start, zone, true);
        // The end is the next midnight on the local clock, not 24 hours after the start: a day on
        // which the clocks go forward an hour spans 82800 s.
        const auto to = momentOfLocal(start + L::secondsPerDay, zone, true);
        return MomentTextReading{MomentText{*from, *to}, {}};
    }
    if (!fields.take('T') && !fields.take('t')) {
        return refusal(expected);
    }
    const auto hour = fields.digits(2);
    const auto minute = hour && fields.take(':') ? fields.digits(2) : std::nullopt;
    if (!minute) {
        return refusal(expected);
    }
    time.hour = *hour;
    time.minute = *minute;
    if (fields.take(':')) {
        const auto second = fields.digits(2);
        if (!second) {
            return refusal(expected);
        }
        time.second = *second;
    }
    constexpr int hoursPerDay = 24;
    constexpr int minutesPerHour = 60;
    // Refuses 24:00 and a leap second's :60 as well; the limit of 60 serves both minutes and
    // seconds.
    if (time.hour >= hoursPerDay || time.minute >= minutesPerHour ||
        time.second >= minutesPerHour) {
        return refusal("'" + shown + "' has a time of day beyond 23:59:59");
    }
    const std::int64_t clock = timekeeping::secondsOf(time);
    // Whatever is left must be an offset in full, so stray characters at the end are refused here.
    if (!fields.rest.empty()) {
        const auto offset = offsetSuffix(fields.rest);
        if (!offset) {
            return refusal("'" + shown + "': the offset '" + std::string(fields.rest) +
                           "' is not Z or +HH:MM within -12:00..+14:00");
        }
        // Local time is ahead of UT by the offset, so it is subtracted: 21:30+01:00 is 20:30 UT.
        // The zone plays no part.
        return MomentTextReading{MomentText{clock - *offset, std::nullopt}, {}};
    }
    // Unlike the midnights of a bare date, a typed time that the clocks skip is refused. One that
    // occurs twice gives the earlier moment.
    const auto moment = momentOfLocal(clock, zone, false);
    if (!moment) {
        return refusal("'" + shown + "' does not exist in " + zone.name() +
                       ": the clocks skip it");
    }
    return MomentTextReading{MomentText{*moment, std::nullopt}, {}};
}

std::string formatOffset(int offsetSeconds) {
    // In 64 bits: the magnitude of any int, the most negative too, fits.
    const std::int64_t minutes = std::abs(std::int64_t{offsetSeconds}) / L::secondsPerMinute;
    char text[32];
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetSeconds < 0 ? '-' : '+',
                  static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    return text;
}

std::string formatLocal(std::int64_t utSeconds, const TimeZone& zone, bool withSeconds,
                        bool withOffset) {
    // One offset, the one in force at utSeconds, serves both the clock reading and the suffix, so
    // the two agree even beside a clock change.
    const int offset = zone.offsetAt(utSeconds);
    const timekeeping::CivilTime time = timekeeping::civilTimeOf(utSeconds + offset);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute);
    // Copied out before the buffer is used again for the seconds.
    std::string shown = text;
    if (withSeconds) {
        std::snprintf(text, sizeof text, ":%02d", time.second);
        shown += text;
    }
    if (withOffset) {
        shown += formatOffset(offset);
    }
    return shown;
}

}  // namespace vantrill::site
