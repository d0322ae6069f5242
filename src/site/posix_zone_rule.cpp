/*
 * Turns a POSIX TZ rule into one or two zone periods with the yearly dates of the changes, and
 * picks the period for a moment of UT. readPosixZoneRule moves a RuleText cursor from left to
 * right, so the order of its calls is the grammar: name, offset, name, offset, two dates. A reader
 * that fails may leave the cursor part way, and the whole rule is then refused. periodUnderRule
 * has dateInYear place both dates in one year and compares the moment with them in UT.
 */
#include "site/posix_zone_rule.hpp"

#include <cctype>

#include "time/civil_time.hpp"
#include "time/gregorian_calendar.hpp"

namespace vantrill::site {

namespace {

using L = timekeeping::CivilLimits;

struct RuleLimits {
    static constexpr int maxOffsetHours = 24;   // POSIX: offsets of 0 to 24 hours
    static constexpr int maxChangeHours = 167;  // RFC 8536: change times within a week
};

// A cursor over the rule's text.
struct RuleText {
    std::string_view rest;

    bool take(char c) {
        if (!rest.empty() && rest.front() == c) {
            rest.remove_prefix(1);
            return true;
        }
        return false;
    }

    // Takes at most maxDigits digits and leaves further ones for the next step to refuse: minutes
    // "305" give 30 and a stray 5. The callers ask for three digits at most, so value cannot
    // overflow. No digit at all is nullopt, not 0.
    std::optional<int> number(int maxDigits) {
        int value = 0;
        int digits = 0;
        while (digits < maxDigits && !rest.empty() &&
               std::isdigit(static_cast<unsigned char>(rest.front()))) {
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
            ++digits;
        }
        return digits > 0 ? std::optional<int>(value) : std::nullopt;
    }

    // A name: three or more letters, or three or more letters, digits, '+'
    // and '-' within <...>, as POSIX and the C library take them.
    std::optional<std::string> name() {
        const bool quoted = take('<');
        // A bare name stops at the first character that is not a letter, which splits "CET-1" into
        // CET and -1. A name with digits or signs needs the brackets to mark its end.
        const auto isNameCharacter = [quoted](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return quoted ? std::isalnum(byte) || c == '+' || c == '-' : std::isalpha(byte) != 0;
        };
        std::size_t length = 0;
        while (length < rest.size() && isNameCharacter(rest[length])) {
            ++length;
        }
        constexpr std::size_t shortestName = 3;
        if (length < shortestName || (quoted && (length == rest.size() || rest[length] != '>'))) {
            return std::nullopt;
        }
        std::string shown(rest.substr(0, length));
        rest.remove_prefix(length + (quoted ? 1 : 0));
        return shown;
    }

    // [+-]hh[:mm[:ss]] in seconds, hours up to maxHours, minutes and
    // seconds up to 59; nullopt beyond.
    std::optional<std::int64_t> clockTime(int maxHours) {
        // The sign is applied to the finished sum, so that "-5:30" is -(18000 + 1800) = -19800 s
        // and the minutes count in the same direction as the hours.
        const bool negative = take('-');
        if (!negative) {
            take('+');
        }
        constexpr int maxHourDigits = 3;
        constexpr int maxSixtieths = 59;
        const auto hours = number(maxHourDigits);
        if (!hours || *hours > maxHours) {
            return std::nullopt;
        }
        std::int64_t seconds = *hours * L::secondsPerHour;
        if (take(':')) {
            const auto minutes = number(2);
            if (!minutes || *minutes > maxSixtieths) {
                return std::nullopt;
            }
            seconds += *minutes * L::secondsPerMinute;
            if (take(':')) {
                const auto s = number(2);
                if (!s || *s > maxSixtieths) {
                    return std::nullopt;
                }
                seconds += *s;
            }
        }
        return negative ? -seconds : seconds;
    }

    std::optional<RuleDate> ruleDate() {
        RuleDate date;
        if (take('M')) {
            date.kind = RuleDate::Kind::monthWeekDay;
            const auto month = number(2);
            if (!month || *month < 1 || *month > 12 || !take('.')) {
                return std::nullopt;
            }
            const auto week = number(1);
            if (!week || *week < 1 || *week > 5 || !take('.')) {
                return std::nullopt;
            }
            const auto day = number(1);
            if (!day || *day > 6) {
                return std::nullopt;
            }
            date.month = *month;
            date.week = *week;
            date.day = *day;
        } else {
            const bool julian = take('J');
            date.kind = julian ? RuleDate::Kind::julianNoLeap : RuleDate::Kind::zeroBased;
            const auto day = number(3);
            // J1 is 1 January, while the zero-based form calls that day 0; hence the lower bound
            // for J alone.
            if (!day || *day > 365 || (julian && *day < 1)) {
                return std::nullopt;
            }
            date.day = *day;
        }
        // Without a "/time" the 02:00 that RuleDate starts with stays.
        if (take('/')) {
            const auto time = clockTime(RuleLimits::maxChangeHours);
            if (!time) {
                return std::nullopt;
            }
            date.timeOfDay = *time;
        }
        return date;
    }
};

// Local midnight of the rule's date in the year, in seconds from 1970.
std::int64_t dateInYear(const RuleDate& date, int year) {
    std::int64_t days = 0;
    switch (date.kind) {
        case RuleDate::Kind::julianNoLeap: {
            // J60 is 1 March in every year: the 60th day of a common year and, with the day added
            // here, the 61st of a leap year.
            const bool leap = timekeeping::daysInGregorianMonth(year, 2) == 29;
            constexpr int lastOfFebruary = 59;
            days = timekeeping::daysFromCivil(year, 1, 1) + date.day - 1 +
                   (leap && date.day > lastOfFebruary);
            break;
        }
        case RuleDate::Kind::zeroBased:
            days = timekeeping::daysFromCivil(year, 1, 1) + date.day;
            break;
        case RuleDate::Kind::monthWeekDay: {
            const std::int64_t first = timekeeping::daysFromCivil(year, date.month, 1);
            const int firstWeekday = timekeeping::weekdayOf(first);
            // The first such weekday of the month, then whole weeks on; the 7 added keeps the left
            // side of % from going negative. For M10.5.0 in 2025 the 1st is a Wednesday (3), so (0
            // - 3 + 7) % 7 = 4 leads to the 5th, and four weeks on to "33 October".
            std::int64_t day = first + (date.day - firstWeekday + 7) % 7 + (date.week - 1) * 7;
            constexpr int lastWeek = 5;
            // Week 5 is the last such weekday, which may be the month's fourth: "33 October" steps
            // back to the 26th.
            if (date.week == lastWeek) {
                const std::int64_t end =
                    first + timekeeping::daysInGregorianMonth(year, date.month);
                while (day >= end) {
                    day -= 7;
                }
            }
            days = day;
            break;
        }
    }
    return days * L::secondsPerDay;
}

}  // namespace

std::optional<PosixZoneRule> readPosixZoneRule(std::string_view text) {
    RuleText rule{text};
    PosixZoneRule read;
    const auto standardName = rule.name();
    const auto standardOffset = rule.clockTime(RuleLimits::maxOffsetHours);
    if (!standardName || !standardOffset) {
        return std::nullopt;
    }
    // POSIX counts the offset west of Greenwich: "CET-1" is one hour east.
    read.standard = ZonePeriod{static_cast<int>(-*standardOffset), *standardName, false};
    if (rule.rest.empty()) {
        return read;
    }
    const auto daylightName = rule.name();
    if (!daylightName) {
        return std::nullopt;
    }
    // One hour ahead of standard unless the text gives an offset: "CET-1CEST" gets 3600 + 3600 =
    // 7200. A comma here means that the dates follow at once.
    std::int64_t daylightOffset = read.standard.offsetSeconds + L::secondsPerHour;
    if (!rule.rest.empty() && rule.rest.front() != ',') {
        const auto offset = rule.clockTime(RuleLimits::maxOffsetHours);
        if (!offset) {
            return std::nullopt;
        }
        daylightOffset = -*offset;
    }
    read.daylight = ZonePeriod{static_cast<int>(daylightOffset), *daylightName, true};
    if (rule.rest.empty()) {
        read.start = RuleDate{RuleDate::Kind::monthWeekDay, 0, 3, 2};
        read.end = RuleDate{RuleDate::Kind::monthWeekDay, 0, 11, 1};
        return read;
    }
    const auto start = rule.take(',') ? rule.ruleDate() : std::nullopt;
    const auto end = rule.take(',') ? rule.ruleDate() : std::nullopt;
    // A date without its comma arrives here empty, and text left after the second date refuses the
    // rule as well.
    if (!start || !end || !rule.rest.empty()) {
        return std::nullopt;
    }
    read.start = *start;
    read.end = *end;
    return read;
}

// The result refers into rule, which has to outlive it.
const ZonePeriod& periodUnderRule(const PosixZoneRule& rule, std::int64_t utSeconds) {
    if (!rule.daylight) {
        return rule.standard;
    }
    // At one hour east, 23:30 UT on 31 December already falls under the next year's dates.
    const int year = timekeeping::civilTimeOf(utSeconds + rule.standard.offsetSeconds).year;
    // The start is written in standard time and the end in daylight time, so each takes off its
    // own offset. For "CET-1CEST,M3.5.0,M10.5.0/3" in 2025 the start is 30 March 02:00 - 1 h =
    // 01:00 UT, and the end 26 October 03:00 - 2 h = 01:00 UT.
    const std::int64_t start =
        dateInYear(rule.start, year) + rule.start.timeOfDay - rule.standard.offsetSeconds;
    const std::int64_t end =
        dateInYear(rule.end, year) + rule.end.timeOfDay - rule.daylight->offsetSeconds;
    // Northern rules start before they end in the year; southern ones end
    // first. A start at the end is a period of no length: no daylight time.
    const bool inDaylight = start <= end ? (utSeconds >= start && utSeconds < end)
                                         : !(utSeconds >= end && utSeconds < start);
    return inDaylight ? *rule.daylight : rule.standard;
}

}  // namespace vantrill::site
