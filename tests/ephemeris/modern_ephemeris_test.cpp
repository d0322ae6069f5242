// A plausibility check of the model against figures from a modern
// ephemeris (light-time distance, planetocentric sub-Earth point, pole
// position angle, Deimos' position angle) for a few moments from 1900 to
// 2100. The model is deliberately simple: the tolerances are what it is
// expected to keep, not a statement of its accuracy, and Phobos' position
// angle, which drifts by tens of degrees, is not compared.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/sky.hpp"

namespace vantrill::ephemeris {
namespace {

double degreesApart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

TEST(ModernEphemeris, FiguresArePlausible) {
    struct Moment {
        const char* utc;
        timekeeping::Observation observation;
        double distance;           // AU
        double subEarthLatitude;   // degrees
        double subEarthLongitude;  // degrees
        double polePositionAngle;  // degrees
        double deimosAngle;        // degrees
        double deimosSeparation;   // arcseconds
    };
    const Moment moments[] = {
        {"1988-09-22T03:00", {1988, 9, 22, 3, 0}, 0.393110, -20.994, 325.222, 329.936, 274.54, 47.19},
        {"2003-08-27T10:00", {2003, 8, 27, 10, 0}, 0.372712, -18.805, 124.414, 346.177, 323.44, 31.46},
        {"2018-07-27T12:00", {2018, 7, 27, 12, 0}, 0.385966, -11.067, 244.608, 5.951, 104.85, 60.35},
        {"2020-10-13T23:00", {2020, 10, 13, 23, 0}, 0.419185, -20.482, 157.140, 325.116, 81.07, 45.67},
        {"1956-09-10T00:00", {1956, 9, 10, 0, 0}, 0.378643, -20.687, 304.516, 338.605, 244.16, 84.75},
        {"1900-01-01T12:00", {1900, 1, 1, 12, 0}, 2.400711, -9.069, 131.299, 18.730, 286.71, 13.27},
        {"2100-03-01T00:00", {2100, 3, 1, 0, 0}, 1.437269, -12.124, 312.206, 322.755, 90.07, 8.47},
        {"1971-08-10T00:00", {1971, 8, 10, 0, 0}, 0.375986, -14.898, 45.579, 357.328, 327.37, 22.06},
    };
    for (const Moment& m : moments) {
        const Sky sky = computeSky(m.observation);
        const double r2d = 1 / bodyConstants.degreesToRadians;
        EXPECT_NEAR(sky.mars.distance / m.distance, 1, 0.002) << m.utc;
        EXPECT_NEAR(sky.orientation.subEarthLatitude * r2d, m.subEarthLatitude, 0.2) << m.utc;
        EXPECT_LT(degreesApart(sky.orientation.subEarthLongitude, m.subEarthLongitude), 1.5) << m.utc;
        EXPECT_LT(degreesApart(sky.orientation.polePositionAngle, m.polePositionAngle), 0.2) << m.utc;
        EXPECT_NEAR(sky.deimos.separation / m.deimosSeparation, 1, 0.2) << m.utc;
        if (m.deimosSeparation > 20) {
            EXPECT_LT(degreesApart(sky.deimos.positionAngle * r2d, m.deimosAngle), 6) << m.utc;
        }
    }
}

}  // namespace
}  // namespace vantrill::ephemeris
