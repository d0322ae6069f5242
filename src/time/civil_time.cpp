/*
 * Splits time into whole days, converted to and from dates by the Gregorian day count, and seconds
 * within the day, without range checks on the fields.
 */
#include "time/civil_time.hpp"

#include "numeric/integer_division.hpp"
#include "time/gregorian_calendar.hpp"

namespace vantrill::timekeeping {

std::int64_t secondsOf(const CivilTime& time) {
    using L = CivilLimits;
    return daysFromCivil(time.year, time.month, time.day) * L::secondsPerDay +
           time.hour * L::secondsPerHour + time.minute * L::secondsPerMinute + time.second;
}

CivilTime civilTimeOf(std::int64_t seconds) {
    using L = CivilLimits;
    const std::int64_t days = numeric::floorDivide(seconds, L::secondsPerDay);
    // Floor division keeps this in 0..86399: -1 second gives day -1 and 86399, which is 1969-12-31
    // 23:59:59.
    const std::int64_t ofDay = seconds - days * L::secondsPerDay;
    const GregorianDate date = civilFromDays(days);
    CivilTime time;
    time.day = date.day;
    time.month = date.month;
    time.year = static_cast<int>(date.year);
    time.hour = static_cast<int>(ofDay / L::secondsPerHour);
    time.minute = static_cast<int>(ofDay % L::secondsPerHour / L::secondsPerMinute);
    time.second = static_cast<int>(ofDay % L::secondsPerMinute);
    return time;
}

int weekdayOf(std::int64_t days) {
    constexpr std::int64_t thursday = 4;  // 1970-01-01
    // The remainder takes the sign of its dividend: for day -5 it is -1, and adding 7 gives 6, a
    // Saturday.
    const std::int64_t weekday = (days + thursday) % 7;
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

}  // namespace vantrill::timekeeping
