// The orientation of the Martian globe seen from the Earth.
#pragma once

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

}  // namespace vantrill::ephemeris
