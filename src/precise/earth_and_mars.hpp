// The Earth and Mars from ERFA's planetary theory, and Mars' place seen
// from the Earth with the light time.
#pragma once

#include "precise/vector3.hpp"

namespace vantrill::precise {

// Whether ERFA's theories were used inside the span they are made for.
enum class TheoryRange {
    within,   // 1000 to 3000 AD: eraPlan94's stated accuracy holds
    outside,  // beyond it: the places degrade without a bound ERFA states
};

// Mars seen from the Earth at one TT instant, in the ICRF (ERFA's J2000
// mean equator and equinox of its planetary theory, within 0.1" of it).
struct EarthAndMars {
    Vector3 earth;          // heliocentric Earth at the instant, AU
    Vector3 earthVelocity;  // heliocentric Earth velocity, AU per day
    Vector3 mars;           // heliocentric Mars at the instant light left it, AU
    Vector3 astrometric;    // Earth to Mars: mars - earth, AU (light-time corrected)
    double lightTime = 0;   // days
    TheoryRange range = TheoryRange::within;
};

// The Earth and Mars at the TT Julian date tt1 + tt2 (TDB taken as TT:
// under 2 ms). Reads nothing else.
//  1. The Earth is eraPlan94's Earth-Moon barycentre less the Moon's share
//     of the low-precision Moon (the Earth-Moon mass ratio of IERS 2010):
//     within 6,500 km of eraEpv00's Earth from 1900 to 2100 (eraPlan94's
//     own error for the barycentre, 1,000 km around 2000), for a twentieth
//     of eraEpv00's cost (37 microseconds here). Its velocity is the barycentre's (12 m/s
//     off, 0.01" of aberration).
//  2. Mars is eraPlan94's at tt moved back along its velocity for the light
//     time, iterated three times from zero (it then changes by under a
//     microsecond); within 2 km of eraPlan94's Mars at tt - lightTime.
//  3. eraPlan94 states up to tens of arcseconds of error for Mars; its
//     status 1 (a date outside 1000 to 3000 AD) and 2 (Kepler's equation
//     unsolved, some billions of years away, where its places are still
//     returned) are reported in range; the program takes any year typed.
EarthAndMars computeEarthAndMars(double tt1, double tt2);

}  // namespace vantrill::precise
