/*
 * Computes the Julian date of an Observation in closed form and derives the other three time
 * arguments from it. The working year and month are rounded to single, while the sums run in
 * double.
 */
#include "time/julian_date.hpp"

#include "numeric/rounding.hpp"

namespace vantrill::timekeeping {

namespace {

struct JulianDateConstants {
    static constexpr float daysPerYear = 365.25f;        // exact in single
    static constexpr float daysPerMonth = 30.6001f;      // 30.600099563598633
    static constexpr double dayOffset = 1720994.5;       // days
    static constexpr double epoch1900 = 2415020;         // JD of the centuries' origin
    static constexpr double daysPerCentury = 36525;
    static constexpr double epoch1950 = 2433282.5;       // JD of 1950 January 1, 0 h UT
    static constexpr double daysPerJulianYear = 365.25;
};

}  // namespace

void computeTimeArguments(const Observation& observation, TimeArguments& arguments) {
    using C = JulianDateConstants;
    using numeric::toSingle;
    using numeric::truncate;

    // January and February count as months 13 and 14 of the year before.
    const bool early = observation.month < 3;
    const float workingYear = early ? toSingle(double(observation.year) - 1) : observation.year;
    const float workingMonth = early ? toSingle(double(observation.month) + 12) : observation.month;

    const float century = toSingle(truncate(double(workingYear) / 100));
    // The Gregorian leap-day correction, applied to every date: working year 1999 gives century 19
    // and 2 - 19 + 4 = -13.
    const float correction = toSingle((2 - double(century)) + truncate(double(century) / 4));
    const double yearDays = double(C::daysPerYear) * double(workingYear);
    // The factor lies slightly above 30.6 so that truncation does not fall a day short: April
    // gives 5 * 30.6001 = 153.0005, just past 153.
    const double monthDays = double(workingMonth) * double(C::daysPerMonth) + double(C::daysPerMonth);

    // Day, hour and minute enter untruncated, so values outside their range shift the date
    // linearly. 2000 January 1, 0 h gives 730134 + 428 + 1 + 1720994.5 - 13 = 2451544.5.
    arguments.julianDate = truncate(yearDays) + truncate(monthDays) + double(observation.day) +
                           double(observation.hour) / 24 + double(observation.minute) / 1440 +
                           C::dayOffset + double(correction);
    arguments.centuriesSince1900 = (arguments.julianDate - C::epoch1900) / C::daysPerCentury;
    arguments.daysSince1950 = arguments.julianDate - C::epoch1950;
    arguments.yearsSince1950 = arguments.daysSince1950 / C::daysPerJulianYear;
}

}  // namespace vantrill::timekeeping
