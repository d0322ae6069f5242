// Bringing the Observation back into range after a time step.
#pragma once

#include "time/observation.hpp"

namespace vantrill::timekeeping {

struct CalendarConstants {
    static constexpr float minutesPerHour = 60;
    static constexpr float hoursPerDay = 24;
    static constexpr float lastSafeDay = 28;     // no month ends before it
    static constexpr float februaryDays = 28;    // 29 when the year is divisible by 4
    static constexpr float shortMonthDays = 30;  // April, June, September, November
    static constexpr float longMonthDays = 31;
    static constexpr float monthsPerYear = 12;
};

// Reads and writes every field of the Observation (singles).
//  1. Carries minutes into hours and hours into days: the minute loses 60 and
//     the hour gains 1 while the minute is 60 or more, then the hour loses 24
//     and the day gains 1 while the hour is 24 or more. Each subtraction and
//     addition is rounded to single, and the result is exactly that of
//     making them one by one; the carries are counted in closed form, so
//     a huge minute or hour costs no more than a small one.
//  2. When single precision cannot bring the minute below 60 or the hour
//     below 24 (an infinity, or a value so large that subtracting 60 or 24
//     gives it back, from about 2^30 minutes or 2^29 hours), minute, hour
//     and day are left as they were.
//  3. A day of 28 or less ends the roll-over. Otherwise, once each and in
//     this order: a day beyond February's end (28 days, 29 when the year
//     rounded to a whole number, halves to even, is divisible by 4) becomes
//     March 1; a day above 30 in April, June, September or November becomes
//     the first of the next month; a day above 31 becomes the first of the
//     next month; a month above 12 becomes January of the next year.
//  4. Then negative minutes and hours borrow, in closed form: a negative
//     minute takes as many whole hours as bring it into 0..60, a negative
//     hour as many whole days as bring it into 0..24, and a day that this
//     takes below 1 becomes the same moment in the month before, or as many
//     months and years before as it reaches (the month then a whole 1..12).
//     A day, month or year below its range that no borrow reaches (as typed)
//     is left as it is. The month
//     lengths borrowed are the Julian date's own, so the moment's Julian
//     date is unchanged (to the rounding of the fields to single): a step
//     back over midnight, the first of a month or New Year shows the date
//     and time before it. A day borrow is not made for a year or day beyond
//     2^24 in size; infinite and NaN fields neither borrow nor lend.
void rollCalendarOver(Observation& observation);

}  // namespace vantrill::timekeeping
