/*
 * Checks Mars' orbital elements and its place in the orbit, from the element values at the 1900
 * epoch to the heliocentric longitude and latitude. Most tests sweep time and hold the results to
 * limits that follow from the geometry of an ellipse. The last test repeats the Kepler iteration
 * without the solver's cap, to show that the cap has no effect on real dates.
 */
#include "ephemeris/mars_orbit.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/angle_helpers.hpp"
#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"
#include "ephemeris/sky.hpp"
#include "time/julian_date.hpp"

namespace vantrill::ephemeris {
namespace {

using numeric::toSingle;

struct Orbit {
    SunPosition sun;
    MarsEphemeris mars;
};

// The Sun must be computed first, because the orbit step takes its result as input. Only the
// centuries are set in the time arguments, so these two steps are driven by that field alone.
Orbit orbitAt(double centuries) {
    Orbit orbit;
    timekeeping::TimeArguments arguments;
    arguments.centuriesSince1900 = centuries;
    computeSunPosition(arguments, orbit.sun);
    computeMarsOrbit(arguments, orbit.sun, orbit.mars);
    return orbit;
}

// At 0 centuries the terms that grow with time vanish and the constants remain, converted from
// degrees and rounded once to single.
TEST(MarsOrbit, ElementsAtTheEpoch) {
    const Orbit orbit = orbitAt(0);
    const double d2r = bodyConstants.degreesToRadians;
    EXPECT_EQ(orbit.mars.semiMajorAxis, 1.5236883f);
    EXPECT_EQ(orbit.mars.eccentricity, 0.093313f);
    EXPECT_EQ(orbit.mars.inclination, toSingle(double(1.85033f) * d2r));
    EXPECT_EQ(orbit.mars.argumentOfPerihelion, toSingle(285.431761 * d2r));
    EXPECT_EQ(orbit.mars.ascendingNode, toSingle(48.786442 * d2r));
    EXPECT_GT(orbit.mars.argumentOfPerihelion, bodyConstants.twoPi * 0.75);
}

// The sweep runs from the year 900 to 3000 in steps of about 267 days, which spreads the samples
// around the orbit.
TEST(MarsOrbit, PlaceStaysInItsRanges) {
    for (double centuries = -10; centuries <= 11; centuries += 0.00731) {
        const Orbit orbit = orbitAt(centuries);
        const MarsEphemeris& mars = orbit.mars;
        const double twoPi = bodyConstants.twoPi;
        EXPECT_LE(std::fabs(mars.anomalyPerturbation),
                  toSingle(0.00933 * bodyConstants.degreesToRadians))
            << centuries;
        EXPECT_GE(mars.trueAnomaly, 0) << centuries;
        EXPECT_LE(mars.trueAnomaly, toSingle(twoPi)) << centuries;
        EXPECT_LE(mars.argumentOfLatitude, toSingle(twoPi)) << centuries;
        // The longitude is the node plus an argument of latitude of at most one turn, hence limits
        // that start at the node and not at 0.
        EXPECT_GE(mars.heliocentricLongitude, mars.ascendingNode) << centuries;
        EXPECT_LE(mars.heliocentricLongitude, toSingle(mars.ascendingNode + twoPi)) << centuries;
        const double a = mars.semiMajorAxis;
        const double e = mars.eccentricity;
        // The radius vector lies between perihelion and aphelion, a * (1 - e) and a * (1 + e):
        // with the epoch's elements, about 1.3815 to 1.6659 AU.
        EXPECT_GE(mars.radiusVector, toSingle(a * (1 - e)) - 1e-6f) << centuries;
        EXPECT_LE(mars.radiusVector, toSingle(a * (1 + e)) + 1e-6f) << centuries;
        EXPECT_LE(std::fabs(mars.heliocentricLatitude), mars.inclination * 1.0001f) << centuries;
        // Well before 1900 the mean anomaly stays negative, apart from a small slack; it is not
        // raised into 0 to twoPi.
        if (centuries < -0.02) {
            EXPECT_LE(mars.meanAnomaly, 0.001) << centuries;
        }
    }
}

TEST(MarsOrbit, HeliocentricLongitudeIsNotWrapped) {
    // Scan for an argument of latitude just below twoPi: the longitude then
    // exceeds twoPi by nearly the node.
    bool found = false;
    // These ten years hold about five revolutions of Mars. A step is 3.65 days, or roughly 2
    // degrees of motion, so the window from 6.2 to twoPi, nearly 5 degrees wide, is not stepped
    // over.
    for (double centuries = 0.8; centuries < 0.9 && !found; centuries += 0.0001) {
        const Orbit orbit = orbitAt(centuries);
        if (orbit.mars.argumentOfLatitude > 6.2f) {
            found = true;
            // The node is about 0.85 radian, so 6.2 + 0.85 = 7.05 is clearly above twoPi.
            EXPECT_GT(orbit.mars.heliocentricLongitude, bodyConstants.twoPi);
        }
    }
    // Without this the test would pass even if the scan met no suitable moment.
    EXPECT_TRUE(found);
}

// Real dates need at most a handful of Kepler refinements: the cap of the
// solver never changes their result.
TEST(MarsOrbit, KeplerConvergesWellBeforeTheCapForYears1000To3000) {
    int most = 0;
    for (float year = 1000; year <= 3000; year += 1) {
        for (float month = 1; month <= 12; month += 1) {
            const Sky sky = computeSky({year, month, 15, 0, 0});
            const double m = sky.mars.meanAnomaly;
            const float e = sky.mars.eccentricity;
            float anomaly = toSingle(e * std::sin(m) + m);
            float previous = toSingle(m);
            int refinements = 0;
            while (std::fabs(double(anomaly) - double(previous)) > double(0.000001f) &&
                   refinements < 1000) {
                previous = anomaly;
                anomaly = toSingle(std::sin(double(previous)) * e + m);
                ++refinements;
            }
            // The solver must return the same single as the loop with the far looser limit. The
            // assertion stops at the first mismatch, so one fault does not report thousands of
            // dates.
            ASSERT_EQ(sky.mars.eccentricAnomaly, anomaly) << year << "-" << month;
            most = std::max(most, refinements);
        }
    }
    EXPECT_LE(most, 8);
    EXPECT_LT(most, KeplerSolverConstants::maxRefinements / 5);
}

}  // namespace
}  // namespace vantrill::ephemeris
