#include "text/clock_text.hpp"

#include <cassert>
#include <cstdio>

#include "time/gregorian_calendar.hpp"

namespace vantrill::text {
namespace {

struct ClockUnits {
    static constexpr int secondsPerMinute = 60;  // a leap second reads 60
    static constexpr int minutesPerHour = 60;
    static constexpr int hoursPerDay = 24;
    static constexpr int monthsPerYear = 12;
    static constexpr int yearsShown = 10000;  // a four-digit year field
    static constexpr double roundingFraction = 0.5;  // of a second: from here the second rounds up
};

using timekeeping::daysInGregorianMonth;

// The clock reading rounded to the whole second, every carry passed on up to
// the date; the fraction of the result is 0.
ClockReading roundedToSecond(const ClockReading& moment) {
    const timekeeping::CivilTime& time = moment.time;
    assert(time.month >= 1 && time.month <= ClockUnits::monthsPerYear);
    assert(time.day >= 1 && time.day <= daysInGregorianMonth(time.year, time.month));
    assert(time.hour >= 0 && time.hour < ClockUnits::hoursPerDay);
    assert(time.minute >= 0 && time.minute < ClockUnits::minutesPerHour);
    assert(time.second >= 0 && time.second <= ClockUnits::secondsPerMinute);
    assert(moment.fraction >= 0 && moment.fraction < 1);
    // A leap second (60) carries like any other.
    const int up = moment.fraction >= ClockUnits::roundingFraction ? 1 : 0;
    return ClockReading{timekeeping::civilTimeOf(timekeeping::secondsOf(time) + up), 0};
}

std::string twoDigits(int value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string timeText(const ClockReading& rounded) {
    const timekeeping::CivilTime& time = rounded.time;
    return twoDigits(time.hour) + ':' + twoDigits(time.minute) + ':' + twoDigits(time.second);
}

// The year field has four digits and rolls over as the time of day does:
// the carry of 9999-12-31 23:59:59.5 shows the year 0000, never a fifth digit
// that would shift the fields after it.
std::string dateText(const ClockReading& moment) {
    const timekeeping::CivilTime& time = moment.time;
    assert(time.year >= 0);
    char year[8];
    std::snprintf(year, sizeof year, "%04d", time.year % ClockUnits::yearsShown);
    return twoDigits(time.month) + '-' + twoDigits(time.day) + '-' + year;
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
