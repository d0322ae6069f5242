/*
 * Evaluates the Sun's mean longitude and anomaly from the centuries since 1900, adds the equation
 * of centre to each, and gets the distance from the true anomaly. Later steps read back fields of
 * sun that earlier ones stored, some already rounded to single, so both the order and the
 * roundings shape the results.
 */
#include "ephemeris/sun_position.hpp"

#include <cmath>

#include "ephemeris/angle_helpers.hpp"
#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

void computeSunPosition(const timekeeping::TimeArguments& arguments, SunPosition& sun) {
    using C = SunConstants;
    using numeric::toSingle;
    const double t = arguments.centuriesSince1900;
    const double d2r = bodyConstants.degreesToRadians;

    // At t = 1 the sum is about 36280.4659 degrees, or 100.779 turns; dropping the 100 whole turns
    // leaves a mean longitude of 280.4659.
    const double longitudeTurns =
        (C::longitudeRate * t + C::longitudeAtEpoch + (double(C::longitudeQuadratic) * t) * t) /
        C::degreesPerTurn;
    sun.meanLongitude = turnFraction(longitudeTurns) * C::degreesPerTurn;
    const double anomalyTurns = (C::anomalyRate * t + C::anomalyAtEpoch) / C::degreesPerTurn;
    sun.meanAnomaly = turnFraction(anomalyTurns) * C::degreesPerTurn;
    sun.eccentricity =
        toSingle(double(C::eccentricityAtEpoch) - double(C::eccentricityDecrease) * t);

    const double anomaly = sun.meanAnomaly * d2r;
    const double first =
        (double(C::centreFirst) - double(C::centreFirstDecrease) * t) * std::sin(anomaly);
    const double sum =
        (double(C::centreSecond) - double(C::centreSecondDecrease) * t) * std::sin(2 * anomaly) +
        first;
    sun.equationOfCentre = sum + std::sin(3 * anomaly) * double(C::centreThird);

    sun.trueLongitude = wrapDegrees(sun.meanLongitude + sun.equationOfCentre);
    sun.trueAnomaly = wrapDegrees(toSingle(sun.meanAnomaly + sun.equationOfCentre));

    // Takes the eccentricity after its rounding to single, so the distance follows the stored
    // field.
    const double e = sun.eccentricity;
    sun.radiusVector =
        toSingle((1 - e * e) / (e * std::cos(double(sun.trueAnomaly) * d2r) + 1) * C::axisFactor);
    sun.obliquity =
        toSingle((double(C::obliquityAtEpoch) - double(C::obliquityDecrease) * t) * d2r);
}

}  // namespace vantrill::ephemeris
