// Whether a moon stands in front of Mars' disc, behind it or in its shadow,
// from the model's own orbit geometry and the Sun's direction.
#pragma once

#include <string_view>

#include "ephemeris/moon_position.hpp"
#include "ephemeris/sky.hpp"

namespace vantrill::ephemeris {

// The moon's place relative to Mars' centre in the model's geometry, in
// arcseconds at 1 AU (the unit of BodyConstants' diameters and distances:
// about 725 km).
struct MoonPlace {
    double depth;          // along the line from the Earth to Mars: positive behind Mars
    double shadowDepth;    // along the line from the Sun to Mars: positive on the night side
    double shadowOffset;   // distance from that line
};

struct MoonState {
    bool transit = false;      // in front of the disc, seen from the Earth
    bool occultation = false;  // behind the disc, hidden
    bool eclipse = false;      // inside Mars' umbra

    friend bool operator==(const MoonState&, const MoonState&) = default;
};

// The Sun's radius seen from 1 AU, arcseconds (Auwers' value, used by the
// almanacs), for the length of Mars' umbra.
inline constexpr double sunRadiusAt1Au = 959.63;

// The moon's place from computeMoonOrbit (the node N2 and inclination J2 on
// the Earth's equator of date, the mean longitude lambda: the moon at
// u = lambda - N2 along a circle of radius distanceAt1Au), Mars' right
// ascension and declination of date (the line of sight) and its
// heliocentric longitude, latitude and the obliquity (the Sun's direction,
// turned to the equator of date). Double precision; no light time, as in
// the model's own projection.
MoonPlace computeMoonPlace(const MoonElements& elements, float distanceAt1Au, const Sky& sky);

// The state of the moon whose MoonPosition in sky is moon: on the disc when
// the model's separation is below the disc's radius (diameter at 1 AU / 2 /
// distance), then in transit or occulted by the sign of the depth; eclipsed
// when on the night side within the umbra, a cone from Mars' radius
// narrowing with the Sun's apparent radius over the Sun-Mars distance.
MoonState computeMoonState(const MoonElements& elements, float distanceAt1Au,
                           const MoonPosition& moon, const Sky& sky);

struct MoonStates {
    MoonState phobos;
    MoonState deimos;
};

// Both moons' states in sky, each as computeMoonState gives it with the
// moon's elements and distance (phobosElements and deimosElements,
// BodyConstants' distances), the line of sight and the Sun's direction
// found once for both.
MoonStates computeMoonStates(const Sky& sky);

// The state as the tables write it: "clear", "transit", "occultation",
// "eclipse" or "occultation+eclipse".
std::string_view moonStateText(const MoonState& state);

}  // namespace vantrill::ephemeris
