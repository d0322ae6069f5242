// The angle operations shared by the ephemeris: Kepler's equation, the
// full-circle arctangent, the arcsine, the fractional turn and the wrap tests.
//
// Every half or whole turn added here is BodyConstants.pi or
// BodyConstants.twoPi (the eight-digit pi), never an exact pi. Pure functions.
#pragma once

namespace vantrill::ephemeris {

struct KeplerSolverConstants {
    // Convergence tolerance on the change between passes, radians: the float
    // nearest 0.000001, used as that float.
    static constexpr float tolerance = 0.000001f;
    // Most refinements made. Mars' eccentricity (below 0.1) needs at most
    // five; the cap only stops eccentricities of 1 or more (years near a
    // million) and non-finite inputs from iterating for ever.
    static constexpr int maxRefinements = 50;
};

// Solves E = M + e sin E by fixed-point iteration.
// Reads the mean anomaly M (radians, double) and the eccentricity e (single);
// returns the eccentric anomaly (radians, single).
//  1. E starts at e sin M + M, rounded to single; the previous value is M
//     rounded to single. M enters every pass in double.
//  2. Refines while |E - previous| > tolerance, at most maxRefinements times.
float solveKepler(double meanAnomaly, float eccentricity);

// The angle of the point (x, y), radians, single, from 0 up to twoPi:
// atan(y / x) rounded to single, plus pi when x < 0, else plus twoPi when
// y < 0, each sum rounded to single.
//  1. x = 0 (either sign) gives pi / 2 for y > 0, 3 pi / 2 for y < 0 and 0
//     for the origin, rounded to single; the quotient is never formed. A NaN
//     argument gives NaN.
//  2. A y just below 0 with x > 0 gives twoPi itself, rounded to single.
float quadrantArctangent(float y, float x);

// The arcsine of s as atan(s / sqrt(1 - s s)), radians, double, unrounded.
// |s| >= 1 gives pi / 2 with the sign of s, so the root is never of a
// negative number and the quotient never infinite. NaN gives NaN.
double arcsineOf(float s);

// t - trunc(t), the signed fractional turn of an angle counted in turns:
// above -1 and below 1, with the sign of t (no correction into 0..1).
double turnFraction(double turns);

// At most one subtraction of 360 (when above 360), then at most one addition
// of 360 (when below 0), each test strict, in the precision of the argument:
// 360 stays 360, values below -360 or above 720 stay out of range.
double wrapDegrees(double degrees);
float wrapDegrees(float degrees);

// Subtracts twoPi once when the angle is above it, rounding to single; a
// negative angle stays negative.
float wrapAboveTwoPi(float radians);

}  // namespace vantrill::ephemeris
