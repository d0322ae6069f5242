/*
 * Converts UT moments between whole seconds counted from 1970-01-01T00:00, calendar fields and
 * text of a fixed layout. utMomentOf and calendarMomentOf undo each other for valid dates, both
 * working in years that start on March 1. Reading tests shape and ranges before it calls
 * utMomentOf, which tests nothing itself; formatting and observationOf both start from
 * calendarMomentOf.
 */
#include "table/ut_moment.hpp"

#include <array>

#include "numeric/rounding.hpp"

namespace vantrill::table {

namespace {

using L = MomentLimits;

// Days of the proleptic Gregorian calendar, counted in 400-year eras of
// 146097 days from 0000-03-01 so that the leap day ends each era's year.
struct CivilCalendar {
    static constexpr std::int64_t daysPerEra = 146097;
    static constexpr std::int64_t yearsPerEra = 400;
    static constexpr std::int64_t daysFrom0000March1To1970 = 719468;
};

// Rounds towards minus infinity, where / rounds towards zero, so moments before 1970 fall on the
// right day: second -1 gives day -1, and calendarMomentOf then finds second 86399 of it, not a
// negative time.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// January and February count as months 10 and 11 of the year before, so the leap day comes last
// and needs no case of its own. 1970-01-01 becomes year 369 of era 4, day 306: 584388 + 135080 -
// 719468 = 0.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = floorDivide(year, CivilCalendar::yearsPerEra);
    const std::int64_t yearOfEra = year - era * CivilCalendar::yearsPerEra;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
    // and so on.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * CivilCalendar::daysPerEra + dayOfEra - CivilCalendar::daysFrom0000March1To1970;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table; readUtMoment tests it first.
int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[static_cast<std::size_t>(month - 1)];
}

// The value of count digits at text[at...], or nothing when one is not a digit.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool separatorAt(std::string_view text, std::size_t at, char separator) {
    return at < text.size() && text[at] == separator;
}

MomentReading refused(std::string problem) { return MomentReading{std::nullopt, std::move(problem)}; }

}  // namespace

CalendarMoment calendarMomentOf(UtMoment moment) {
    const std::int64_t days = floorDivide(moment.seconds, L::secondsPerDay);
    const std::int64_t secondOfDay = moment.seconds - days * L::secondsPerDay;
    const std::int64_t shifted = days + CivilCalendar::daysFrom0000March1To1970;
    const std::int64_t era = floorDivide(shifted, CivilCalendar::daysPerEra);
    const std::int64_t dayOfEra = shifted - era * CivilCalendar::daysPerEra;
    // The divisions take out the leap days, leaving 365 days to a year. On the era's last day,
    // 146096, this is (146096 - 100 + 4 - 1) / 365 = 399, where a plain division by 365 would give
    // 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of daysFromCivil: day 306 gives 1532 / 153 = 10, which is January,
    // and then 306 - 306 + 1 = day 1.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    CalendarMoment calendar;
    calendar.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    calendar.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // Reads calendar.month, so the month has to be set first.
    calendar.year = static_cast<int>(yearOfEra + era * CivilCalendar::yearsPerEra +
                                     (calendar.month <= 2 ? 1 : 0));
    calendar.hour = static_cast<int>(secondOfDay / L::secondsPerHour);
    calendar.minute = static_cast<int>(secondOfDay % L::secondsPerHour / L::secondsPerMinute);
    calendar.second = static_cast<int>(secondOfDay % L::secondsPerMinute);
    return calendar;
}

UtMoment utMomentOf(const CalendarMoment& calendar) {
    return UtMoment{daysFromCivil(calendar.year, calendar.month, calendar.day) * L::secondsPerDay +
                    calendar.hour * L::secondsPerHour + calendar.minute * L::secondsPerMinute +
                    calendar.second};
}

MomentReading readUtMoment(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && (body.back() == 'Z' || body.back() == 'z')) {
        body.remove_suffix(1);
    }
    const auto year = digitsAt(body, 0, 4);
    const auto month = digitsAt(body, 5, 2);
    const auto day = digitsAt(body, 8, 2);
    const auto hour = digitsAt(body, 11, 2);
    const auto minute = digitsAt(body, 14, 2);
    const bool hasSeconds = body.size() == 19 && separatorAt(body, 16, ':');
    // Without seconds the value is 0, and only a length of 16 then passes the shape test, so 17 or
    // 18 characters are refused.
    const auto second = hasSeconds ? digitsAt(body, 17, 2) : std::optional<int>{0};
    const bool shaped = (body.size() == 16 || hasSeconds) && separatorAt(body, 4, '-') &&
                        separatorAt(body, 7, '-') &&
                        (separatorAt(body, 10, 'T') || separatorAt(body, 10, 't')) &&
                        separatorAt(body, 13, ':');
    if (!shaped || !year || !month || !day || !hour || !minute || !second) {
        return refused("'" + std::string(text) +
                       "' is not a moment of the form YYYY-MM-DDTHH:MM[:SS][Z]");
    }
    if (*month < 1 || *month > 12) {
        return refused("'" + std::string(text) + "' has no month " + std::to_string(*month));
    }
    if (*day < 1 || *day > daysInMonth(*year, *month)) {
        return refused("'" + std::string(text) + "' has no day " + std::to_string(*day) +
                       " in its month");
    }
    // digitsAt accepts no sign, so only the upper bounds need a test; a leap second, 60, is
    // refused.
    if (*hour > 23 || *minute > 59 || *second > 59) {
        return refused("'" + std::string(text) + "' has a time of day beyond 23:59:59");
    }
    return MomentReading{utMomentOf(CalendarMoment{*year, *month, *day, *hour, *minute, *second}),
                         {}};
}

std::string formatUtMoment(UtMoment moment, bool withSeconds) {
    const CalendarMoment c = calendarMomentOf(moment);
    std::string text = withSeconds ? "0000-00-00T00:00:00" : "0000-00-00T00:00";
    // Fills a field from its last digit leftwards, end being one past it, and the template's zeros
    // stay as padding: month 7 with end 7 writes only index 6 and reads 07. A value must fit its
    // field.
    const auto put = [&text](std::size_t end, int value) {
        for (std::size_t at = end; value != 0; value /= 10) {
            text[--at] = static_cast<char>('0' + value % 10);
        }
    };
    put(4, c.year);
    put(7, c.month);
    put(10, c.day);
    put(13, c.hour);
    put(16, c.minute);
    if (withSeconds) {
        put(19, c.second);
    }
    return text;
}

timekeeping::Observation observationOf(UtMoment moment) {
    const CalendarMoment c = calendarMomentOf(moment);
    timekeeping::Observation observation;
    observation.year = numeric::toSingle(c.year);
    observation.month = numeric::toSingle(c.month);
    observation.day = numeric::toSingle(c.day);
    observation.hour = numeric::toSingle(c.hour);
    // The seconds go in as a fraction of the minute: 30 minutes 45 seconds gives 30.75.
    observation.minute =
        numeric::toSingle(c.minute + c.second / static_cast<double>(L::secondsPerMinute));
    return observation;
}

}  // namespace vantrill::table
