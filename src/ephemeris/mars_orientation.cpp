/*
 * Turns Mars' apparent place, the pole of date and the prime-meridian angle into the tilt, the
 * facing longitude and the pole's place on the seen globe. The sines and cosines are taken once
 * and shared by every formula, and the sub-Earth latitude comes first because the central meridian
 * and the pole offsets need its cosine. MarsOrientation is both input and output, so its pole and
 * meridian angle must be filled before the call. Values are rounded to single at each toSingle and
 * widened again, so moving a rounding changes the results.
 */
#include "ephemeris/mars_orientation.hpp"

#include <cmath>

#include "ephemeris/angle_helpers.hpp"
#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

namespace {

using numeric::toSingle;

constexpr double degreesPerTurn = 360;
constexpr double diameterToRadius = 2;

// The sines and cosines of the two directions, each taken once.
struct Directions {
    double sinDec, cosDec;          // Mars' declination dl
    double sinPoleDec, cosPoleDec;  // the pole's declination dp
    double sinHour, cosHour;        // ap - a
};

Directions directionsOf(const MarsEphemeris& mars, const MarsOrientation& orientation) {
    const double dec = mars.declination;
    const double poleDec = orientation.poleDeclinationOfDate;
    // Widened before subtracting, so the difference is not rounded to single. It needs no
    // reduction, since only its sine and cosine are used.
    const double hour = double(orientation.poleRightAscensionOfDate) - double(mars.rightAscension);
    return {std::sin(dec),     std::cos(dec),     std::sin(poleDec),
            std::cos(poleDec), std::sin(hour),    std::cos(hour)};
}

// Steps 3 to 5: the central-meridian angle K in degrees.
float centralMeridian(const Directions& d, double cosLatitude) {
    // y and x start as the sine and cosine of K times cos De; dividing by cosLatitude removes that
    // factor.
    float y = toSingle(-d.cosPoleDec * d.sinDec + d.sinPoleDec * d.cosDec * d.cosHour);
    y = toSingle(double(y) / cosLatitude);
    const float x = toSingle(d.cosDec * d.sinHour / cosLatitude);
    return toSingle(double(quadrantArctangent(y, x)) / bodyConstants.degreesToRadians);
}

}  // namespace

void computeMarsOrientation(const MarsEphemeris& mars, MarsOrientation& orientation) {
    const Directions d = directionsOf(mars, orientation);
    const double d2r = bodyConstants.degreesToRadians;

    const float s = toSingle(-d.sinPoleDec * d.sinDec - d.cosPoleDec * d.cosDec * d.cosHour);
    // The arcsine of s written with atan: s = 0.6 gives 0.6 / 0.8 = 0.75, whose arctangent is
    // 0.6435. The absolute value keeps the root real when rounding carries s just past 1.
    orientation.subEarthLatitude =
        toSingle(std::atan(double(s) / std::sqrt(std::fabs(1 - double(s) * double(s)))));
    const double cosLatitude = std::cos(double(orientation.subEarthLatitude));
    const float meridian = centralMeridian(d, cosLatitude);

    const float yP = toSingle(d.cosPoleDec * d.sinHour);
    const float xP = toSingle(d.sinPoleDec * d.cosDec - d.cosPoleDec * d.sinDec * d.cosHour);
    orientation.polePositionAngle = toSingle(double(quadrantArctangent(yP, xP)) / d2r);

    const double twiceDistance = double(mars.distance) * diameterToRadius;
    const double diameter = bodyConstants.marsDiameterAt1Au;
    const double positionAngle = double(orientation.polePositionAngle) * d2r;
    // Diameter over twice the distance is the apparent radius, and cos De foreshortens the pole's
    // distance from the centre.
    orientation.poleOffsetEast = toSingle(cosLatitude / twiceDistance * diameter *
                                          std::sin(positionAngle) / d.cosDec);
    orientation.poleOffsetNorth =
        toSingle(cosLatitude / twiceDistance * diameter * std::cos(positionAngle));
    const double east = orientation.poleOffsetEast;
    const double north = orientation.poleOffsetNorth;
    const float limb = toSingle(std::fabs(diameter / twiceDistance - std::sqrt(east * east + north * north)));
    orientation.poleLimbDistance = orientation.subEarthLatitude < 0 ? -limb : limb;

    // With W - K = -30 the floor is -1 and the result 330; with 725 the floor is 2 and the result
    // 5.
    const float longitude = toSingle(double(orientation.meridianAngle) - double(meridian));
    orientation.subEarthLongitude = toSingle(
        double(longitude) - numeric::floorOf(double(longitude) / degreesPerTurn) * degreesPerTurn);
}

}  // namespace vantrill::ephemeris
