/*
 * Converts dates to day numbers and back by integer arithmetic. Both directions count years from
 * March 1, split off a 400-year era with floor division so that the rest is never negative, and
 * work within that era. They must keep the same shift and month formula to stay inverses of each
 * other.
 */
#include "time/gregorian_calendar.hpp"

#include <array>
#include <cassert>
#include <cstddef>

#include "numeric/integer_division.hpp"

namespace vantrill::timekeeping {

namespace {

// Days counted in 400-year eras of 146097 days from 0000-03-01, so that the
// leap day ends each era's year.
struct CivilEras {
    static constexpr std::int64_t daysPerEra = 146097;
    static constexpr std::int64_t yearsPerEra = 400;
    static constexpr std::int64_t daysFrom0000March1To1970 = 719468;
};

}  // namespace

bool isGregorianLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInGregorianMonth(std::int64_t year, int month) {
    assert(month >= 1 && month <= 12);
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isGregorianLeapYear(year) ? 29
                                                   : lengths[static_cast<std::size_t>(month - 1)];
}

std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = numeric::floorDivide(year, CivilEras::yearsPerEra);
    const std::int64_t yearOfEra = year - era * CivilEras::yearsPerEra;
    // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0, 31 and
    // 61 for March, April and May.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * CivilEras::daysPerEra + dayOfEra - CivilEras::daysFrom0000March1To1970;
}

GregorianDate civilFromDays(std::int64_t days) {
    const std::int64_t shifted = days + CivilEras::daysFrom0000March1To1970;
    const std::int64_t era = numeric::floorDivide(shifted, CivilEras::daysPerEra);
    const std::int64_t dayOfEra = shifted - era * CivilEras::daysPerEra;
    // The divisions take out the leap days before dividing by 365; the last term keeps the era's
    // final day, 146096, in year 399 instead of 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 0 (March 31), day 31 gives 1 (April 1).
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    GregorianDate date;
    date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.year = yearOfEra + era * CivilEras::yearsPerEra + (date.month <= 2 ? 1 : 0);
    return date;
}

}  // namespace vantrill::timekeeping
