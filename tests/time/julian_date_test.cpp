#include "time/julian_date.hpp"

#include <gtest/gtest.h>

namespace vantrill::timekeeping {
namespace {

TimeArguments argumentsOf(const Observation& observation) {
    TimeArguments arguments;
    computeTimeArguments(observation, arguments);
    return arguments;
}

TEST(JulianDate, KnownMoments) {
    struct Case {
        const char* name;
        Observation moment;
        double julianDate;
    };
    const Case cases[] = {
        {"2000 January 1.5", {2000, 1, 1, 12, 0}, 2451545.0},
        {"1900 January 1.5, a day above the origin", {1900, 1, 1, 12, 0}, 2415021.0},
        {"1950 January 1.0", {1950, 1, 1, 0, 0}, 2433282.5},
        // January 1988 is month 13 of 1987: A = 19, B = -13.
        {"1988 January 1.0", {1988, 1, 1, 0, 0}, 2447161.5},
        {"1988 September 22, 3 h", {1988, 9, 22, 3, 0}, 2447426.625},
        {"1985 January 0.0, the meridian epoch", {1985, 1, 0, 0, 0}, 2446065.5},
        // Terms 731595 (365.25 x 2003), 275 (30.6001 x 9), B = -13, summed in order.
        {"2003 August 27, 9:51", {2003, 8, 27, 9, 51},
         731595.0 + 275 + 27 + 9.0 / 24 + 51.0 / 1440 + 1720994.5 - 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(argumentsOf(c.moment).julianDate, c.julianDate) << c.name;
    }
}

TEST(JulianDate, EpochsGiveExactTimeArguments) {
    const TimeArguments j2000 = argumentsOf({2000, 1, 1, 12, 0});
    EXPECT_EQ(j2000.centuriesSince1900, 1.0);
    EXPECT_EQ(j2000.yearsSince1950, 50.0);
    EXPECT_EQ(j2000.daysSince1950, 18262.5);

    const TimeArguments start1950 = argumentsOf({1950, 1, 1, 0, 0});
    EXPECT_EQ(start1950.daysSince1950, 0.0);
    EXPECT_EQ(start1950.yearsSince1950, 0.0);

    EXPECT_EQ(argumentsOf({1900, 1, 1, 12, 0}).centuriesSince1900, 1.0 / 36525);
}

TEST(JulianDate, CalendarIsNotChecked) {
    struct Case {
        const char* name;
        Observation written;
        Observation inRange;
    };
    const Case cases[] = {
        {"month 13 of 1987 is January 1988", {1987, 13, 5, 6, 0}, {1988, 1, 5, 6, 0}},
        {"February 30 is March 1 in 1988", {1988, 2, 30, 0, 0}, {1988, 3, 1, 0, 0}},
        {"negative minute", {1988, 5, 10, 3, -30}, {1988, 5, 10, 2, 30}},
        {"hour 25", {1988, 5, 10, 25, 0}, {1988, 5, 11, 1, 0}},
        {"fractional minute", {1988, 5, 10, 3, 12.5f}, {1988, 5, 10, 3, 12.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(argumentsOf(c.written).julianDate, argumentsOf(c.inRange).julianDate, 1e-9)
            << c.name;
    }
}

TEST(JulianDate, NoCalendarSwitchForEarlyDates) {
    // B applies to every year: 1582 October 5 is ten days after October 4 of
    // the reformed calendar's count, not the next day.
    const double october4 = argumentsOf({1582, 10, 4, 0, 0}).julianDate;
    const double october15 = argumentsOf({1582, 10, 15, 0, 0}).julianDate;
    EXPECT_EQ(october15 - october4, 11.0);
    // Years before 0 truncate toward zero: -100 gives A = -1, B = 3.
    EXPECT_EQ(argumentsOf({-100, 3, 1, 0, 0}).julianDate,
              -36525.0 + 122 + 1 + 1720994.5 + 3);
}

TEST(JulianDate, NegativeYearsTruncateEveryTermTowardZero) {
    // The model's rule, worked by hand term by term: P = truncate(365.25 Y'),
    // Q = truncate(30.6001 (M' + 1)), A = truncate(Y' / 100),
    // B = 2 - A + truncate(A / 4). Where 365.25 Y' has a fraction, cutting
    // toward zero and flooring part by a day; the true proleptic Gregorian
    // Julian dates (Meeus' floor form) are one day less than these.
    struct Case {
        const char* name;
        Observation moment;
        double julianDate;
    };
    const Case cases[] = {
        // P = trunc(-36890.25) = -36890, Q = trunc(122.4004) = 122, A = -1, B = 3.
        {"-101 March 1", {-101, 3, 1, 0, 0}, -36890.0 + 122 + 1 + 1720994.5 + 3},
        // January is month 13 of -2: P = trunc(-730.5) = -730, Q = 428, A = 0, B = 2.
        {"-1 January 1", {-1, 1, 1, 0, 0}, -730.0 + 428 + 1 + 1720994.5 + 2},
        // P = trunc(-73415.25) = -73415, Q = 244, A = -2, B = 4 + trunc(-0.5) = 4.
        {"-201 July 15, 6 h", {-201, 7, 15, 6, 0}, -73415.0 + 244 + 15 + 0.25 + 1720994.5 + 4},
        // Month 13 of -4713: P = trunc(-1721423.25) = -1721423, Q = 428,
        // A = trunc(-47.13) = -47, B = 49 + trunc(-11.75) = 38.
        {"-4712 January 1.5", {-4712, 1, 1, 12, 0}, -1721423.0 + 428 + 1 + 0.5 + 1720994.5 + 38},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(argumentsOf(c.moment).julianDate, c.julianDate) << c.name;
    }
}

}  // namespace
}  // namespace vantrill::timekeeping
