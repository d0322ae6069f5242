// The apparent places of Phobos and Deimos.
#pragma once

#include "ephemeris/mars_ephemeris.hpp"
#include "time/time_arguments.hpp"

namespace vantrill::ephemeris {

struct MoonPosition {
    float magnitude = 0;      // visual magnitude
    float positionAngle = 0;  // radians from north through east, 0 to 2 pi
    float separation = 0;     // arcseconds from the centre of Mars
};

// The fixed orbit elements of one moon: a circle inclined to a reference
// plane whose node on the Earth's equator and inclination change linearly.
// Epoch of the node: TimeArguments.yearsSince1950 = 0.
struct MoonElements {
    float nodeAtEpoch;              // degrees, on the reference plane
    float nodeRate;                 // degrees per Julian year, subtracted
    float planeNodeAtEpoch;         // degrees, right ascension on the equator
    float planeNodeRate;            // degrees per year
    float planeInclinationAtEpoch;  // degrees, to the equator
    float planeInclinationRate;     // degrees per year, subtracted
    float inclination;              // degrees, orbit to reference plane
    double meanMotion;              // degrees per day
    double longitudeOffset;         // degrees: mean longitude 0 at the end of 1959
    float longitudeCorrection;      // degrees, coefficient of the node term
};

inline constexpr MoonElements phobosElements{
    277.6f, 158.0f, 47.609f, 0.00784f, 37.114f, 0.00411f, 0.958f,
    1128.84406, -2750917642.4700146, 0.32f};
inline constexpr MoonElements deimosElements{
    35.5f, 6.374f, 46.553f, 0.00762f, 36.45f, 0.00404f, 1.733f,
    285.16196, -694920429.8296466, 0.57f};

// The orbit of one moon at the moment: its plane on the Earth's equator and
// the moon's mean longitude, all single.
struct MoonOrbit {
    float node;           // Omega, degrees, the node on the reference plane, reduced
    float equatorNode;    // N2, radians, the orbit's node on the Earth's equator
    float inclination;    // J2, radians, the orbit's inclination to the equator
    float meanLongitude;  // lambda, radians, signed: -twoPi..0 before 1960
};

// Reads the moon's elements, TimeArguments.julianDate and .yearsSince1950,
// and BodyConstants; returns the moon's orbit (the first half of
// computeMoonPosition).
//  1. The node is reduced only when negative: raised by 360 once above
//     -360, otherwise to its fractional turn plus 360 (above 0, up to 360);
//     a node of 0 or more, even above 360, is used as it stands.
//  2. The raw mean longitude is held in single: near 1988 Phobos' to the
//     whole degree and its turns to 1/512 or 1/256, so the moon moves in
//     such steps. Its fractional turn is signed: negative before 1960.
MoonOrbit computeMoonOrbit(const MoonElements& elements,
                           const timekeeping::TimeArguments& arguments);

// Reads the moon's elements and distance constant (arcseconds at 1 AU),
// TimeArguments.julianDate and .yearsSince1950 (not corrected for light
// time), MarsEphemeris.rightAscension, .declination (radians) and .distance
// (AU), and BodyConstants; writes moon.positionAngle (radians, 0 up to
// twoPi) and moon.separation (arcseconds, 0 or more), single.
//  1. The orbit is computeMoonOrbit's; the moon is then projected along the
//     line from the Earth to Mars. No light time, no eccentricity.
//  2. The separation scales with 1 / distance; the position angle is set
//     also when the separation is 0.
void computeMoonPosition(const MoonElements& elements, float distanceAt1Au,
                         const timekeeping::TimeArguments& arguments, const MarsEphemeris& mars,
                         MoonPosition& moon);

}  // namespace vantrill::ephemeris
