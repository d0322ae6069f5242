/*
 * Computes where Mars stands in its orbit and as seen from the Sun for one moment. Time gives the
 * elements and the perturbed mean anomaly, Kepler's equation turns that into the eccentric
 * anomaly, and from this follow the true anomaly, the radius vector and the ecliptic place. Each
 * step reads fields written by earlier ones, so the order is fixed, and the Sun's mean anomaly
 * must be ready beforehand.
 */
#include "ephemeris/mars_orbit.hpp"

#include <cmath>

#include "ephemeris/angle_helpers.hpp"
#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

namespace {

using C = MarsOrbitConstants;
using numeric::toSingle;

void computeElements(double t, double d2r, MarsEphemeris& mars) {
    mars.semiMajorAxis = C::semiMajorAxis;
    mars.eccentricity = toSingle(double(C::eccentricityIncrease) * t + double(C::eccentricityAtEpoch));
    mars.inclination =
        toSingle((double(C::inclinationAtEpoch) - double(C::inclinationDecrease) * t) * d2r);
    mars.argumentOfPerihelion = toSingle(
        (C::perihelionRate * t + C::perihelionAtEpoch + (double(C::perihelionQuadratic) * t) * t) *
        d2r);
    mars.ascendingNode = toSingle((double(C::nodeRate) * t + C::nodeAtEpoch) * d2r);
}

// The mean anomaly with the perturbation by Jupiter and the Earth.
void computeMeanAnomaly(double t, const SunPosition& sun, double d2r, MarsEphemeris& mars) {
    const double turns =
        (C::anomalyRate * t + C::anomalyAtEpoch + (double(C::anomalyQuadratic) * t) * t) /
        C::degreesPerTurn;
    // Whole turns are dropped before the conversion to radians. At t = 1 the sum is about
    // 19459.374 degrees, or 54.0538 turns, which leaves 19.374 degrees.
    const double unperturbed = turnFraction(turns) * C::degreesPerTurn * d2r;
    const float jupiterTurns = toSingle(
        (C::jupiterRate * t - (double(C::jupiterQuadratic) * t) * t + C::jupiterAtEpoch) /
        C::degreesPerTurn);
    mars.jupiterMeanAnomaly = toSingle(turnFraction(jupiterTurns) * C::degreesPerTurn * d2r);
    // The argument takes the unperturbed anomaly, as the perturbation is not known yet. The Sun's
    // anomaly is in degrees, so that term alone is converted here.
    const float argument =
        toSingle((C::jupiterMultiplier * double(mars.jupiterMeanAnomaly) -
                  C::marsMultiplier * unperturbed) +
                 (C::earthMultiplier * sun.meanAnomaly) * d2r);
    mars.anomalyPerturbation =
        toSingle(std::cos(double(argument)) * double(C::perturbationAmplitude) * d2r);
    mars.meanAnomaly = double(mars.anomalyPerturbation) + unperturbed;
}

void computePlaceInOrbit(MarsEphemeris& mars) {
    const double e = mars.eccentricity;
    const double eccentric = mars.eccentricAnomaly;
    // The arctangent lies within a quarter turn of 0, so its double covers half a turn either way
    // and negative values need a full turn added. For e = 0.0934 and E = 270 degrees, the half
    // angle is about -47.7 and the true anomaly 264.6. The root needs an eccentricity below 1.
    const float halfAngle =
        toSingle(std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(eccentric / 2)));
    mars.trueAnomaly = halfAngle < 0 ? toSingle(2 * double(halfAngle) + bodyConstants.twoPi)
                                     : toSingle(2 * double(halfAngle));
    mars.radiusVector = toSingle((1 - std::cos(eccentric) * e) * double(mars.semiMajorAxis));
    mars.argumentOfLatitude =
        wrapAboveTwoPi(toSingle(double(mars.argumentOfPerihelion) + double(mars.trueAnomaly)));
}

void computeHeliocentricPlace(MarsEphemeris& mars) {
    const double latitudeArgument = mars.argumentOfLatitude;
    const double inclination = mars.inclination;
    const double sinArgument = std::sin(latitudeArgument);
    // Tilts the orbit by its inclination, with x along the ascending node. A quarter turn past the
    // node, the longitude is the node plus 90 degrees and the latitude equals the inclination.
    const float y = toSingle(std::cos(inclination) * sinArgument);
    const float x = toSingle(std::cos(latitudeArgument));
    mars.heliocentricLongitude =
        toSingle(double(quadrantArctangent(y, x)) + double(mars.ascendingNode));
    const float s = toSingle(sinArgument * std::sin(inclination));
    mars.heliocentricLatitude = toSingle(arcsineOf(s));
}

}  // namespace

void computeMarsOrbit(const timekeeping::TimeArguments& arguments, const SunPosition& sun,
                      MarsEphemeris& mars) {
    const double t = arguments.centuriesSince1900;
    const double d2r = bodyConstants.degreesToRadians;
    computeElements(t, d2r, mars);
    computeMeanAnomaly(t, sun, d2r, mars);
    mars.eccentricAnomaly = solveKepler(mars.meanAnomaly, mars.eccentricity);
    computePlaceInOrbit(mars);
    computeHeliocentricPlace(mars);
}

}  // namespace vantrill::ephemeris
