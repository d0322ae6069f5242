#include "time/calendar_rollover.hpp"

#include <algorithm>
#include <cmath>

#include "numeric/rounding.hpp"
#include "time/julian_date.hpp"

namespace vantrill::timekeeping {

namespace {

using numeric::toSingle;

// 2^24: below it in magnitude every whole number is a single.
constexpr double wholeSingleLimit = 16777216.0;

struct BorrowLimits {
    static constexpr double wholeSingles = wholeSingleLimit;  // days or years borrowed through, at most
    static constexpr double meanYearDays = 365.2425;
    static constexpr int searchRounds = 8;  // whole years either way of the first guess
};

// What repeated single-precision subtractions of a step do to a value.
struct CountDown {
    float value;    // the value once it is below the step
    double rounds;  // the subtractions made
    bool ends;      // false: some subtraction gives the value back unchanged
};

// The effect of `value = single(value - step)` repeated while value >= step.
//
// Where the spacing of the singles divides the step every subtraction is
// exact, and the count is a division. Where it does not (values of 2^26 and
// more for 60, 2^27 and more for 24), each subtraction rounds to a whole
// number of spacings; within one binade that change is the same from one
// round to the next once the value's last bit has settled (a tie can make
// the first round of a binade differ), so after two equal changes the rest
// of the binade is counted at once. Where the rounded change is zero the
// loop would never end.
CountDown countDown(float value, float step) {
    double rounds = 0;
    while (value >= step) {
        const float next = toSingle(double(value) - step);
        if (next == value) {
            return {value, rounds, false};
        }
        const double change = double(next) - double(value);
        value = next;
        rounds += 1;
        if (!(value >= step)) {
            break;
        }
        int exponent = 0;
        std::frexp(value, &exponent);  // value lies in [2^(exponent-1), 2^exponent)
        const double spacing = std::ldexp(1.0, exponent - 24);
        if (std::fmod(double(step), spacing) == 0) {
            const double further = std::floor((double(value) - step) / step) + 1;
            value = toSingle(double(value) - further * step);
            rounds += further;
            break;
        }
        const double binadeBottom = std::ldexp(1.0, exponent - 1);
        const float probe = toSingle(double(value) - step);
        if (double(probe) - double(value) != change || double(value) - step < binadeBottom) {
            continue;
        }
        const double further = std::floor((double(value) - step - binadeBottom) / -change) + 1;
        value = toSingle(double(value) + further * change);
        rounds += further;
    }
    return {value, rounds, true};
}

// The effect of `value = single(value + 1)` made `rounds` times.
//
// Between zero and 2^24 an addition rounds only where it crosses into a
// binade of coarser spacing, and from -2^24 up to zero never; the runs in
// between are counted at once. From 2^24 on an addition gives the value back
// (ties go to even) and nothing changes any more.
float countUp(float value, double rounds) {
    while (rounds > 0 && std::isfinite(value)) {
        const float next = toSingle(double(value) + 1);
        if (next == value) {
            break;
        }
        value = next;
        rounds -= 1;
        double exact = 0;  // further additions known to be exact
        if (value >= 0) {
            int exponent = 0;
            std::frexp(value, &exponent);
            if (exponent <= 24) {
                exact = std::floor(std::ldexp(1.0, exponent) - double(value) - 1) + 1;
            }
        } else if (value >= -wholeSingleLimit) {
            exact = std::floor(-double(value) - 1) + 1;
        }
        exact = std::clamp(exact, 0.0, rounds);
        value = toSingle(double(value) + exact);
        rounds -= exact;
    }
    return value;
}

// Step 1: minutes into hours, then hours into days, or nothing at all when
// either count cannot end.
void carryMinutesAndHours(Observation& observation) {
    using C = CalendarConstants;
    const CountDown minutes = countDown(observation.minute, C::minutesPerHour);
    if (!minutes.ends) {
        return;
    }
    const CountDown hours = countDown(countUp(observation.hour, minutes.rounds), C::hoursPerDay);
    if (!hours.ends) {
        return;
    }
    observation.minute = minutes.value;
    observation.hour = hours.value;
    observation.day = countUp(observation.day, hours.rounds);
}

float februaryLength(float year) {
    const bool leap = std::fmod(numeric::roundHalfEven(year), 4) == 0;
    return leap ? CalendarConstants::februaryDays + 1 : CalendarConstants::februaryDays;
}

bool isShortMonth(float month) { return month == 4 || month == 6 || month == 9 || month == 11; }

void startNextMonth(Observation& observation) {
    observation.month = toSingle(double(observation.month) + 1);
    observation.day = 1;
}

// Steps 3 to 6: a day past its month's end starts the next month, a month
// past December the next year; each tested once.
void carryDaysIntoMonths(Observation& observation) {
    using C = CalendarConstants;
    if (observation.month == 2 && observation.day > februaryLength(observation.year)) {
        observation.month = 3;
        observation.day = 1;
    }
    if (isShortMonth(observation.month) && observation.day > C::shortMonthDays) {
        startNextMonth(observation);
    }
    if (observation.day > C::longMonthDays) {
        startNextMonth(observation);
    }
    if (observation.month > C::monthsPerYear) {
        observation.month = 1;
        observation.year = toSingle(double(observation.year) + 1);
    }
}

// The Julian date of midnight at the start of the first of a month.
double firstOfMonth(float year, float month) {
    TimeArguments arguments;
    computeTimeArguments({year, month, 1, 0, 0}, arguments);
    return arguments.julianDate;
}

// A field below zero with `step` added `borrowed` times so that it lies in
// [0, step): the borrowed count goes to the next field up. Exact wherever
// the field is exact in single; a result that rounds up to the step itself
// is taken as 0 with one borrow less.
struct Borrow {
    double value;
    double borrowed;
};

Borrow borrowInto(double value, double step) {
    double remainder = std::fmod(value, step);
    if (remainder < 0) {
        remainder += step;
    }
    if (toSingle(remainder) >= step) {
        remainder = 0;
    }
    return {remainder, std::round((remainder - value) / step)};
}

// A day below 1 as the same moment in an earlier month: the whole month and
// year, month 1..12, whose first day the day number reaches, with the day
// counted from it. The month lengths are those of the Julian date itself, so
// the moment's Julian date is what it was. Returns false when the year or
// the day lies beyond the range where singles hold whole days and years, or
// no month is found; the fields are then left as they are.
bool borrowDays(float& year, float& month, double& day) {
    using C = BorrowLimits;
    if (!(std::fabs(year) < C::wholeSingles) || !(day >= -C::wholeSingles) ||
        !std::isfinite(month) || std::fabs(month) > C::wholeSingles) {
        return false;
    }
    const double dayNumber = firstOfMonth(year, month) + (day - 1);
    // A first guess at the year from the mean year, then whole years and
    // months either way: the guess is never more than a year or two off.
    float foundYear = toSingle(double(year) +
                               std::floor((dayNumber - firstOfMonth(year, 1)) / C::meanYearDays));
    for (int round = 0; round < C::searchRounds && firstOfMonth(foundYear, 1) > dayNumber; ++round) {
        foundYear = toSingle(double(foundYear) - 1);
    }
    for (int round = 0; round < C::searchRounds && firstOfMonth(toSingle(double(foundYear) + 1), 1) <= dayNumber;
         ++round) {
        foundYear = toSingle(double(foundYear) + 1);
    }
    if (firstOfMonth(foundYear, 1) > dayNumber) {
        return false;
    }
    float foundMonth = 1;
    for (float next = 2; next <= CalendarConstants::monthsPerYear && firstOfMonth(foundYear, next) <= dayNumber;
         ++next) {
        foundMonth = next;
    }
    year = foundYear;
    month = foundMonth;
    day = dayNumber - firstOfMonth(foundYear, foundMonth) + 1;
    return true;
}

// Negative minutes and hours borrow from the hour and the day, and a day
// that an hour's borrow takes below 1 from the months before it, all at
// once. A day, month or year below its range that no borrow reaches stays
// as it is, as the carries leave it.
void borrowBelowRange(Observation& observation) {
    using C = CalendarConstants;
    double hour = observation.hour;
    double day = observation.day;
    if (observation.minute < 0 && std::isfinite(observation.minute) && std::isfinite(observation.hour)) {
        const Borrow minutes = borrowInto(observation.minute, C::minutesPerHour);
        observation.minute = toSingle(minutes.value);
        hour -= minutes.borrowed;
    }
    bool daysBorrowed = false;
    if (hour < 0 && std::isfinite(hour) && std::isfinite(observation.day)) {
        const Borrow hours = borrowInto(hour, C::hoursPerDay);
        hour = hours.value;
        day -= hours.borrowed;
        daysBorrowed = hours.borrowed > 0;
    }
    if (daysBorrowed && day < 1 && std::isfinite(day) && std::isfinite(observation.year)) {
        float year = observation.year;
        float month = observation.month;
        if (borrowDays(year, month, day)) {
            observation.year = year;
            observation.month = month;
        }
    }
    observation.hour = toSingle(hour);
    observation.day = toSingle(day);
}

}  // namespace

void rollCalendarOver(Observation& observation) {
    using C = CalendarConstants;
    carryMinutesAndHours(observation);
    if (observation.day > C::lastSafeDay) {
        carryDaysIntoMonths(observation);
    }
    borrowBelowRange(observation);
}

}  // namespace vantrill::timekeeping
