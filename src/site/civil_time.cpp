/*
 * Converts between calendar dates and counts of days or seconds from 1970, in whole numbers and
 * without shared state. Both directions count years from 1 March, so that a leap day comes last in
 * its year, and split the days into eras of 400 years, after which the calendar repeats. Divisions
 * that may meet negative numbers round down, so dates before 1970 follow the same path.
 */
#include "site/civil_time.hpp"

namespace vantrill::site {

namespace {

// The eras of 400 years in the days-from-civil algorithm (H. Hinnant).
constexpr std::int64_t daysPerEra = 146097;
constexpr std::int64_t yearsPerEra = 400;
constexpr std::int64_t daysTo1970 = 719468;  // from 0000-03-01

// C++ division rounds towards 0; this takes 1 off when a remainder is left and the signs differ:
// -1 / 86400 gives -1, not 0.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

// 1970-01-01 counts as year 1969, month 10: era 4, year 369 of it, day 306 of that year, day
// 135080 of the era; 584388 + 135080 - 719468 = 0.
std::int64_t daysFromCivil(int year, int month, int day) {
    const std::int64_t y = year - (month <= 2);
    const std::int64_t era = floorDivide(y, yearsPerEra);
    const std::int64_t yearOfEra = y - era * yearsPerEra;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysPerEra + dayOfEra - daysTo1970;
}

// The month must be 1 to 12, as it indexes the table unchecked.
int daysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

std::int64_t secondsOf(const CivilTime& time) {
    using L = CivilLimits;
    return daysFromCivil(time.year, time.month, time.day) * L::secondsPerDay +
           time.hour * L::secondsPerHour + time.minute * L::secondsPerMinute + time.second;
}

CivilTime civilTimeOf(std::int64_t seconds) {
    using L = CivilLimits;
    const std::int64_t days = floorDivide(seconds, L::secondsPerDay);
    const std::int64_t ofDay = seconds - days * L::secondsPerDay;
    const std::int64_t z = days + daysTo1970;
    const std::int64_t era = floorDivide(z, daysPerEra);
    const std::int64_t dayOfEra = z - era * daysPerEra;
    // Takes out the leap days before dividing by 365. The last term matters on the era's last day,
    // 146096: it gives 145999 / 365 = 399, where 146000 would give year 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (daysPerEra - 1)) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    CivilTime time;
    time.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    time.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    time.year = static_cast<int>(yearOfEra + era * yearsPerEra + (time.month <= 2));
    time.hour = static_cast<int>(ofDay / L::secondsPerHour);
    time.minute = static_cast<int>(ofDay % L::secondsPerHour / L::secondsPerMinute);
    time.second = static_cast<int>(ofDay % L::secondsPerMinute);
    return time;
}

// 0 is Sunday. The remainder is negative for early days: -5 gives -1, and so 6, a Saturday.
int weekdayOf(std::int64_t days) {
    constexpr std::int64_t thursday = 4;  // 1970-01-01
    const std::int64_t weekday = (days + thursday) % 7;
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

}  // namespace vantrill::site
