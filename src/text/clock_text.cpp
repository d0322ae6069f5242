#include "text/clock_text.hpp"

#include <cassert>
#include <cstdio>

#include "numeric/rounding.hpp"
#include "time/gregorian_calendar.hpp"

namespace vantrill::text {
namespace {

struct ClockUnits {
    static constexpr int secondsPerMinute = 60;
    static constexpr int minutesPerHour = 60;
    static constexpr int hoursPerDay = 24;
    static constexpr int monthsPerYear = 12;
    static constexpr int yearsShown = 10000;  // a four-digit year field
    static constexpr double roundingFraction = 0.5;  // of a second: from here the second rounds up
};

using timekeeping::daysInGregorianMonth;

// The clock reading rounded to the whole second, every carry passed on up to
// the date; the seconds field of the result is whole.
ClockReading roundedToSecond(const ClockReading& moment) {
    assert(moment.month >= 1 && moment.month <= ClockUnits::monthsPerYear);
    assert(moment.day >= 1 && moment.day <= daysInGregorianMonth(moment.year, moment.month));
    assert(moment.hour >= 0 && moment.hour < ClockUnits::hoursPerDay);
    assert(moment.minute >= 0 && moment.minute < ClockUnits::minutesPerHour);
    assert(moment.second >= 0 && moment.second < ClockUnits::secondsPerMinute + 1);

    ClockReading rounded = moment;
    const double whole = numeric::floorOf(moment.second);
    int second = numeric::saturatingCast<int>(whole) +
                 (moment.second - whole >= ClockUnits::roundingFraction ? 1 : 0);
    // A leap second (60.x) carries like any other.
    rounded.minute += second / ClockUnits::secondsPerMinute;
    second %= ClockUnits::secondsPerMinute;
    if (rounded.minute >= ClockUnits::minutesPerHour) {
        rounded.minute -= ClockUnits::minutesPerHour;
        ++rounded.hour;
    }
    if (rounded.hour >= ClockUnits::hoursPerDay) {
        rounded.hour -= ClockUnits::hoursPerDay;
        ++rounded.day;
    }
    if (rounded.day > daysInGregorianMonth(rounded.year, rounded.month)) {
        rounded.day = 1;
        ++rounded.month;
    }
    if (rounded.month > ClockUnits::monthsPerYear) {
        rounded.month = 1;
        ++rounded.year;
    }
    rounded.second = second;
    return rounded;
}

std::string twoDigits(int value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string timeText(const ClockReading& rounded) {
    return twoDigits(rounded.hour) + ':' + twoDigits(rounded.minute) + ':' +
           twoDigits(static_cast<int>(rounded.second));
}

// The year field has four digits and rolls over as the time of day does:
// the carry of 9999-12-31 23:59:59.5 shows the year 0000, never a fifth digit
// that would shift the fields after it.
std::string dateText(const ClockReading& moment) {
    assert(moment.year >= 0);
    char year[8];
    std::snprintf(year, sizeof year, "%04d", moment.year % ClockUnits::yearsShown);
    return twoDigits(moment.month) + '-' + twoDigits(moment.day) + '-' + year;
}

}  // namespace

std::string clockTimeText(const ClockReading& moment) { return timeText(roundedToSecond(moment)); }

std::string clockDateText(const ClockReading& moment) { return dateText(moment); }

ClockReading roundedClockReading(const ClockReading& moment) { return roundedToSecond(moment); }

ClockTexts clockTexts(const ClockReading& moment) {
    const ClockReading rounded = roundedToSecond(moment);
    return {timeText(rounded), dateText(rounded)};
}

}  // namespace vantrill::text
