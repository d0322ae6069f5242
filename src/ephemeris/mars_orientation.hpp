// The orientation of the Martian globe seen from the Earth.
#pragma once

#include "ephemeris/mars_ephemeris.hpp"

namespace vantrill::ephemeris {

struct MarsOrientation {
    float poleRightAscensionOfDate = 0;  // radians
    float poleDeclinationOfDate = 0;     // radians
    float meridianAngle = 0;             // degrees, light-time corrected, not reduced
    float subEarthLatitude = 0;          // radians, planetocentric
    float subEarthLongitude = 0;         // degrees, 0 up to 360
    float polePositionAngle = 0;         // degrees, from north through east
    float poleOffsetEast = 0;            // arcseconds, divided by cos(declination)
    float poleOffsetNorth = 0;           // arcseconds
    float poleLimbDistance = 0;          // arcseconds, negative when De < 0
};

// Reads MarsEphemeris.rightAscension, .declination (radians) and .distance
// (AU), the pole of date and the meridian angle in MarsOrientation, and
// BodyConstants; writes the other six fields of MarsOrientation (single).
//  1. The sub-Earth latitude De is atan(s / sqrt(|1 - s s|)), with the
//     absolute value under the root.
//  2. The east offset alone is divided by cos(declination).
//  3. The limb distance is |radius - centre distance|, negated when De < 0.
//  4. The sub-Earth longitude is W - K reduced with floor: 0 up to 360 also
//     for a negative W - K.
void computeMarsOrientation(const MarsEphemeris& mars, MarsOrientation& orientation);

}  // namespace vantrill::ephemeris
