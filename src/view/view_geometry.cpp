/*
 * Converts angles and arcseconds into raster pixels, calculating in double and storing singles or
 * 16-bit integers. computeDiscAndPole must run computeDisc first, because computePole scales the
 * pole's offset by the disc radius just stored. The InRange flags tell the drawing code which
 * shapes have usable coordinates.
 */
#include "view/view_geometry.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::view {

using ephemeris::bodyConstants;
using numeric::fitsInt16;
using numeric::toInt16;
using numeric::toSingle;

namespace {

// Whether centre + offset, an end of the pole line on the screen, is a 16-bit
// coordinate. The offset is already a 16-bit integer, so the sum is exact.
bool screenCoordinateFits(int centre, std::int16_t offset) {
    // The sum is formed in int, so offset 32767 about centre 320 gives 33087 and is refused
    // instead of wrapping.
    const int coordinate = centre + offset;
    return coordinate >= std::numeric_limits<std::int16_t>::lowest() &&
           coordinate <= std::numeric_limits<std::int16_t>::max();
}

void computeDisc(float imageScale, const ephemeris::MarsEphemeris& mars, ViewGeometry& geometry) {
    // Diameter over distance is the apparent diameter: 5 pixels per arcsecond and a 5 arcsecond
    // disc give 5 x 5 x 0.5 = 12.5.
    geometry.discRadius =
        toSingle(static_cast<double>(imageScale) * bodyConstants.marsDiameterAt1Au *
                 FieldLayout::semiDiameter / mars.distance);
    geometry.discRadiusPixels = toInt16(geometry.discRadius);
    // The unrounded radius is tested as well, because NaN is stored as 0 pixels and would pass the
    // sign test alone.
    geometry.discInRange = fitsInt16(geometry.discRadius) && geometry.discRadiusPixels >= 0;
}

void computePole(const ephemeris::MarsEphemeris& mars,
                 const ephemeris::MarsOrientation& orientation, ViewGeometry& geometry) {
    const double east = orientation.poleOffsetEast;
    const double north = orientation.poleOffsetNorth;
    // Apart from rounding, the disc terms cancel to the image scale: an offset of 4 arcseconds at
    // 5 pixels per arcsecond gives 20.
    geometry.poleOffset = toSingle(
        std::sqrt(east * east + north * north) /
        (static_cast<double>(bodyConstants.marsDiameterAt1Au) * FieldLayout::semiDiameter) *
        geometry.discRadius * mars.distance);

    double theta = orientation.polePositionAngle;
    if (orientation.poleLimbDistance < 0) {
        theta = theta + FieldLayout::oppositeDegrees;
    }
    const double sine = std::sin(theta * bodyConstants.degreesToRadians);
    const double cosine = std::cos(theta * bodyConstants.degreesToRadians);
    const double q = geometry.poleOffset;
    const double divisor = FieldLayout::verticalDivisor;
    const double reach = FieldLayout::poleLineReach;

    // With q = 20 and theta = 0, the line runs from 20 / 1.4583, rounded to 14, down to 30 /
    // 1.4583, rounded to 21.
    const double startX = q * sine;
    const double startY = q * cosine / divisor;
    const double endX = reach * q * sine;
    const double endY = reach * q * cosine / divisor;
    geometry.poleStartX = toInt16(startX);
    geometry.poleStartY = toInt16(startY);
    geometry.poleEndX = toInt16(endX);
    geometry.poleEndY = toInt16(endY);

    // The offsets are tested before conversion too: one saturated to -32768 gives -32448 about
    // centre 320, which the coordinate test alone would accept.
    geometry.poleLineInRange =
        fitsInt16(startX) && fitsInt16(startY) && fitsInt16(endX) && fitsInt16(endY) &&
        screenCoordinateFits(FieldLayout::centreX, geometry.poleStartX) &&
        screenCoordinateFits(FieldLayout::centreY, geometry.poleStartY) &&
        screenCoordinateFits(FieldLayout::centreX, geometry.poleEndX) &&
        screenCoordinateFits(FieldLayout::centreY, geometry.poleEndY);
}

}  // namespace

ScreenPoint placeMoon(float imageScale, const ephemeris::MoonPosition& moon) {
    const double p = moon.positionAngle;
    const double r = moon.separation;
    const double s = imageScale;
    const double divisor = FieldLayout::verticalDivisor;
    return ScreenPoint{toSingle(std::sin(p) * r * s + FieldLayout::centreX),
                       toSingle(std::cos(p) * r * s / divisor + FieldLayout::centreY)};
}

void computeDiscAndPole(float imageScale, const ephemeris::MarsEphemeris& mars,
                        const ephemeris::MarsOrientation& orientation, ViewGeometry& geometry) {
    computeDisc(imageScale, mars, geometry);
    computePole(mars, orientation, geometry);
}

}  // namespace vantrill::view
