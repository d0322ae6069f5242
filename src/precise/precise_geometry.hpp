// The real sky of one moment in double precision: Mars, its globe and its
// moons as the Earth sees them, before they are written into the Sky
// record.
#pragma once

#include <array>

#include "precise/earth_and_mars.hpp"
#include "precise/mars_rotation.hpp"
#include "precise/martian_moon_theory.hpp"
#include "precise/vector3.hpp"

namespace vantrill::precise {

// Mars and its moons in space at one moment: all that the moons' states
// need, before any apparent place.
struct MarsSystem {
    double tt1 = 0, tt2 = 0;            // TT Julian date, two parts
    EarthAndMars place;                 // ICRF, light-time corrected
    double emitted = 0;                 // tt2 - light time: the instant light left Mars
    std::array<Vector3, 2> moonOffset;  // Phobos, Deimos from Mars' centre, ICRF, km
};

// The geometry of one moment. Directions "of date" are apparent: light
// time, annual aberration, and the bias, precession and nutation of the
// true equator and equinox of date.
struct PreciseGeometry {
    MarsSystem system;
    MarsRotation rotation;              // at the instant light left Mars
    Matrix3 toDate{};                   // ICRF to the true equator and equinox of date
    double obliquity = 0;               // mean obliquity of date, radians
    Vector3 marsOfDate;                 // apparent unit vector of Mars
    std::array<Vector3, 2> moonOfDate;  // apparent unit vectors of the moons
};

// The system at the UT Julian date jdUt, with TT = UT + deltaT seconds:
// the Earth and Mars (computeEarthAndMars) and the moons at the instant
// light left Mars' centre (their own light times differ by under 0.08 s, a
// few hundred metres).
MarsSystem computeMarsSystem(double jdUt, double deltaT);

// The geometry at the UT Julian date jdUt, with TT = UT + deltaT seconds
// (the precise model gives the site's deltaT: leap seconds, else Espenak
// and Meeus, with UT1 taken as UTC).
//  1. Aberration (eraAb) with the Earth's heliocentric velocity and the
//     Sun's distance; the Sun's deflection of light is left out (under
//     0.01" more than 10 degrees from the Sun, and common to Mars and its
//     moons).
//  2. The system is computeMarsSystem's.
//  3. ICRF to date by eraPnm00b (IAU 2000B nutation: 1 mas).
PreciseGeometry computePreciseGeometry(double jdUt, double deltaT);

// The index of MartianMoon in PreciseGeometry's arrays.
constexpr std::size_t indexOf(MartianMoon moon) { return static_cast<std::size_t>(moon); }

}  // namespace vantrill::precise
