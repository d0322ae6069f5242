// Delta T against published values, not against the polynomials it is
// made of: the table "Historical values of Delta T" of Espenak and Meeus
// (Five Millennium Canon of Solar Eclipses, NASA TP-2006-214141, from
// Morrison and Stephenson 2004; tens of seconds before 1600, whole seconds
// to 1900) and the Astronomical Almanac's observed values from 1900 (to
// 0.01 s), with Espenak and Meeus' predictions for 2050 and 2100. Each
// value is held to what its source supports: the table's rounding and the
// fit of the polynomials to it before 1600, half the table's second to
// 1900, the polynomials' fit of 0.2 s to 1955, and from 1960, where the leap-second table gives
// TT - UTC and UT1 - UTC is left out (below 0.9 s), a second.
#include "site/delta_t.hpp"

#include <gtest/gtest.h>

#include <erfa.h>

namespace vantrill::site {
namespace {

double julianDateOfNewYear(int year) {
    double origin = 0;
    double days = 0;
    EXPECT_EQ(eraCal2jd(year, 1, 1, &origin, &days), 0) << year;
    return origin + days;
}

TEST(DeltaT, MatchesPublishedValues) {
    struct Case {
        int year;
        double deltaT;     // seconds
        double tolerance;  // seconds
    };
    const Case cases[] = {
        {-500, 17190, 15}, {-300, 14080, 15}, {0, 10580, 15},   {500, 5710, 15},
        {1000, 1570, 15},  {1200, 740, 15},   {1500, 200, 15},  {1600, 120, 1},
        {1650, 50, 1},     {1700, 9, 0.5},    {1750, 13, 0.5},  {1800, 14, 0.5},
        {1850, 7, 0.5},    {1900, -2.72, 0.2}, {1910, 10.38, 0.2}, {1920, 21.16, 0.2},
        {1930, 24.02, 0.2}, {1940, 24.33, 0.2}, {1950, 29.15, 0.2}, {1955, 31.1, 0.2},
        {1960, 33.15, 1},  {1970, 40.18, 1},  {1980, 50.54, 1}, {1990, 56.86, 1},
        {2000, 63.83, 1},  {2010, 66.07, 1},  {2020, 69.36, 1}, {2050, 93, 1},
        {2100, 203, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(deltaT(julianDateOfNewYear(c.year)), c.deltaT, c.tolerance) << c.year;
    }
}

}  // namespace
}  // namespace vantrill::site
