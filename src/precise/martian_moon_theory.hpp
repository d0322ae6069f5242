// The places of Phobos and Deimos about Mars from Lainey's theory of the
// Martian satellites (the figures and their source: martian_moon_terms.hpp).
#pragma once

#include "precise/vector3.hpp"

namespace vantrill::precise {

enum class MartianMoon { phobos, deimos };

// The moon's geometric place relative to the centre of Mars at the TDB Julian
// date tdbJulianDate, in kilometres (double), on the axes of the ICRF: the
// Earth's mean equator and equinox of J2000 as the theory uses them, which
// differ from the ICRF's axes only by the frame bias (0.02", 2 m at Deimos'
// distance). TT may be given for TDB (they differ by 2 ms at most, 4 m
// along Phobos' orbit). Reads the theory's figures; no light time, no
// aberration: the caller gives the instant at which the light left.
//  1. The theory's elements are summed from their series, turned into the
//     moon's place in Mars' mean equator of date by solving Kepler's
//     equation in the eccentric longitude, and rotated onto the Earth's
//     equator of J2000 about the moving pole of Mars that the theory uses.
//  2. Precision, the author's: about 0.5 km from 1998 to 2010 and a few km
//     from 1967 to 2020; not to be used outside 1877 to 2025, where it
//     degrades (Phobos' tidal acceleration is extrapolated).
Vector3 martianMoonPosition(MartianMoon moon, double tdbJulianDate);

}  // namespace vantrill::precise
