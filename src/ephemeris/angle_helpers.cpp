/*
 * Supplies the angle arithmetic on which the orbit and place calculations rest. Sums are formed in
 * double, and the single-precision functions round their results on return.
 */
#include "ephemeris/angle_helpers.hpp"

#include <cmath>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

using numeric::toSingle;

float solveKepler(double meanAnomaly, float eccentricity) {
    const double e = eccentricity;
    const double tolerance = KeplerSolverConstants::tolerance;
    float anomaly = toSingle(e * std::sin(meanAnomaly) + meanAnomaly);
    float previous = toSingle(meanAnomaly);
    for (int pass = 0; pass < KeplerSolverConstants::maxRefinements &&
                       std::fabs(double(anomaly) - double(previous)) > tolerance;
         ++pass) {
        // Keeps the old value first, so that the test compares successive passes. For M = 1 and e
        // = 0.0934, E goes from about 1.0786 to 1.0823.
        previous = anomaly;
        anomaly = toSingle(std::sin(double(previous)) * e + meanAnomaly);
    }
    return anomaly;
}

float quadrantArctangent(float y, float x) {
    if (x == 0) {
        if (y > 0) {
            return toSingle(bodyConstants.pi / 2);
        }
        if (y < 0) {
            return toSingle(bodyConstants.pi * 3 / 2);
        }
        return y == 0 ? 0.0f : y;  // the origin gives 0, a NaN stays NaN
    }
    const float angle = toSingle(std::atan(double(y) / double(x)));
    // This test must precede the one on y, as it serves both left quadrants: (-1, -1) gives 45 +
    // 180 = 225 degrees, while x = 1, y = -1 gives -45 + 360 = 315.
    if (x < 0) {
        return toSingle(double(angle) + bodyConstants.pi);
    }
    if (y < 0) {
        return toSingle(double(angle) + bodyConstants.twoPi);
    }
    return angle;
}

// The ends are taken first because the root is 0 there; rounding to single can also carry a
// computed sine to them.
double arcsineOf(float s) {
    if (s >= 1) {
        return bodyConstants.pi / 2;
    }
    if (s <= -1) {
        return -bodyConstants.pi / 2;
    }
    const double value = s;
    return std::atan(value / std::sqrt(1 - value * value));
}

double turnFraction(double turns) { return turns - numeric::truncate(turns); }

double wrapDegrees(double degrees) {
    if (degrees > 360) {
        degrees -= 360;
    }
    if (degrees < 0) {
        degrees += 360;
    }
    return degrees;
}

// A tiny negative angle such as -0.000001 rounds to 360 itself after the addition.
float wrapDegrees(float degrees) {
    if (degrees > 360) {
        degrees = toSingle(double(degrees) - 360);
    }
    if (degrees < 0) {
        degrees = toSingle(double(degrees) + 360);
    }
    return degrees;
}

float wrapAboveTwoPi(float radians) {
    if (radians > bodyConstants.twoPi) {
        return toSingle(double(radians) - bodyConstants.twoPi);
    }
    return radians;
}

}  // namespace vantrill::ephemeris
