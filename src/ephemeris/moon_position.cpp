/*
 * Carries a moon round a circular orbit and projects it on the sky beside Mars. computeMoonOrbit
 * gives the orbit's plane on the Earth's equator and the mean longitude; computeMoonPosition calls
 * it, then uses Mars' place and distance to get the position angle and separation. The moon's
 * magnitude is left as it was. Later steps build on values already rounded to single, so merging
 * expressions can change the output.
 */
#include "ephemeris/moon_position.hpp"

#include <cmath>

#include "ephemeris/angle_helpers.hpp"
#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

namespace {

using numeric::toSingle;

constexpr double degreesPerTurn = 360;

// Steps 1 and 2: the node on the reference plane, degrees.
float reducedNode(const MoonElements& elements, double years) {
    float node = toSingle(double(elements.nodeAtEpoch) - double(elements.nodeRate) * years);
    if (node > -degreesPerTurn && node < 0) {
        node = toSingle(double(node) + degreesPerTurn);
    }
    if (node <= -degreesPerTurn) {
        // For Phobos at 38 years the node is -5726.4, or -15.9067 turns; the signed fraction
        // -0.9067 gives -326.4, and adding 360 gives 33.6. The branch above cannot lead into this
        // one, because it leaves the node positive.
        const float turns = toSingle(double(node) / degreesPerTurn);
        node = toSingle(turnFraction(turns) * degreesPerTurn + degreesPerTurn);
    }
    return node;
}

}  // namespace

MoonOrbit computeMoonOrbit(const MoonElements& elements,
                           const timekeeping::TimeArguments& arguments) {
    const double d2r = bodyConstants.degreesToRadians;
    const double years = arguments.yearsSince1950;
    MoonOrbit orbit{};
    orbit.node = reducedNode(elements, years);
    const double node = toSingle(double(orbit.node) * d2r);
    const double sinNode = std::sin(node);
    const double planeNode = toSingle(
        (double(elements.planeNodeRate) * years + double(elements.planeNodeAtEpoch)) * d2r);
    const double planeInclination = toSingle(
        (double(elements.planeInclinationAtEpoch) - double(elements.planeInclinationRate) * years) *
        d2r);
    const double inclination = elements.inclination;

    // The small inclination to the reference plane is applied to first order instead of solving
    // the spherical triangle. At node 0 the equator node does not move and the inclination grows
    // by the full amount; at node 90 it is the other way round.
    orbit.equatorNode = toSingle(planeNode + sinNode / std::sin(planeInclination) * inclination * d2r);
    orbit.inclination = toSingle(planeInclination + std::cos(node) * inclination * d2r);
    // The product and the offset nearly cancel, so they are summed in double before rounding: for
    // Phobos at JD 2447000 about 2762.3 million less 2750.9 million degrees leaves 11.4 million.
    const float rawLongitude =
        toSingle(arguments.julianDate * elements.meanMotion + elements.longitudeOffset);
    const float turns =
        toSingle((sinNode * double(elements.longitudeCorrection) + double(rawLongitude)) /
                 degreesPerTurn);
    orbit.meanLongitude = toSingle(turnFraction(turns) * degreesPerTurn * d2r);
    return orbit;
}

void computeMoonPosition(const MoonElements& elements, float distanceAt1Au,
                         const timekeeping::TimeArguments& arguments, const MarsEphemeris& mars,
                         MoonPosition& moon) {
    const MoonOrbit orbit = computeMoonOrbit(elements, arguments);
    const double node = orbit.equatorNode;
    const double sinInclination = std::sin(double(orbit.inclination));
    const double cosInclination = std::cos(double(orbit.inclination));
    const double sinDec = std::sin(double(mars.declination));
    const double cosDec = std::cos(double(mars.declination));

    const float along = toSingle(double(orbit.meanLongitude) - node);
    const double hour = toSingle(double(mars.rightAscension) - node);
    const double sinHour = std::sin(hour);
    const double cosHour = std::cos(hour);

    // s is the sine of the Earth's latitude above the orbit plane as seen from Mars, positive on
    // the side of the orbit's pole.
    const float s = toSingle(sinInclination * cosDec * sinHour - cosInclination * sinDec);
    const double earthLatitude = toSingle(arcsineOf(s));
    const double sinLatitude = std::sin(earthLatitude);
    const double marsLongitude =
        quadrantArctangent(toSingle(cosInclination * cosDec * sinHour + sinInclination * sinDec),
                           toSingle(cosDec * cosHour));
    // The position angle of the orbit's pole on the sky, from which the moon's own angle is
    // counted below.
    const double poleAngle =
        quadrantArctangent(toSingle(-sinInclination * cosHour),
                           toSingle(sinInclination * sinDec * sinHour + cosInclination * cosDec));

    // The moon's angle along the orbit from the line of sight continued beyond Mars: 0 is the far
    // side, half a turn the near side.
    const float fromMars = toSingle(double(along) - marsLongitude);
    float w = fromMars;
    if (w < 0) {
        w = toSingle(double(w) + bodyConstants.twoPi);
    }
    // Measured from the projected orbit pole: sin w is the part across it, and cos w times
    // sinLatitude the foreshortened part along it.
    const float p = quadrantArctangent(toSingle(std::sin(double(w))),
                                       toSingle(std::cos(double(w)) * sinLatitude));
    moon.positionAngle = wrapAboveTwoPi(toSingle(double(p) + poleAngle));

    const double cosFromMars = std::cos(double(fromMars));
    const float d = toSingle(double(moon.positionAngle) - poleAngle);
    // The size of sin theta is the share of the orbit radius seen across the line of sight. With w
    // = 0 and an Earth latitude of 30 degrees, d is 0, theta is 30 degrees and the moon stands
    // half a radius from the centre.
    const float theta =
        quadrantArctangent(toSingle(sinLatitude * cosFromMars),
                           toSingle(std::cos(double(d)) * std::cos(earthLatitude) * cosFromMars));
    moon.separation =
        toSingle(std::fabs(std::sin(double(theta))) * double(distanceAt1Au) / double(mars.distance));
}

}  // namespace vantrill::ephemeris
