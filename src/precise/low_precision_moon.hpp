// The Moon's geocentric place to a few tenths of a degree, for the Earth's
// offset from the Earth-Moon barycentre.
#pragma once

#include "precise/vector3.hpp"

namespace vantrill::precise {

// The geocentric Moon at the TT Julian date tt1 + tt2, AU, on the axes of
// the mean equator and equinox of J2000. From the low-precision formulae of
// The Astronomical Almanac (section D): longitude to 0.3 degree, latitude to
// 0.2, distance (from the horizontal parallax) to about 0.2 %, between 1950
// and 2050 and little worse over the centuries around. The longitude is
// brought from the equinox of date to J2000 with the general precession in
// longitude, and the ecliptic turned to the equator with J2000's obliquity.
// The Earth, 1/82.3 of the way from the Moon to the barycentre, is then
// placed within about 30 km.
Vector3 lowPrecisionMoon(double tt1, double tt2);

}  // namespace vantrill::precise
