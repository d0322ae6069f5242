// The precise sky model: the real sky of a moment, from ERFA's Earth and
// Mars, the IAU rotation model of Mars and Lainey's theory of Phobos and
// Deimos, written into the same Sky record as the classic model's.
#pragma once

#include "ephemeris/sky_model.hpp"
#include "precise/precise_geometry.hpp"

namespace vantrill::precise {

// The Sky of the geometry, the time arguments given (those of the
// observation: the same Julian date of UT as the classic model's). The
// fields that have a meaning outside the classic theory are written, in
// single precision: the Sun's geocentric true longitude of date, distance
// and mean obliquity; Mars' heliocentric and geocentric ecliptic places of
// date, distances, apparent right ascension and declination; the globe's
// pole of date, prime meridian (reduced to 0..360), sub-Earth latitude
// (planetocentric) and longitude (the central meridian, W - K with K
// measured from the node of Mars' equator on the ICRF equator), the pole's
// position angle from the true north of date and the pole line's offsets as
// the classic model defines them; the moons' apparent position angles,
// separations and magnitudes. The classic theory's intermediate terms
// (mean anomalies, the Kepler solution, the orbit elements) stay zero.
ephemeris::Sky skyOf(const PreciseGeometry& geometry, const timekeeping::TimeArguments& arguments);

// The moons' states in the system: on the disc when the moon's distance
// from the line of sight through Mars' centre is under Mars' equatorial
// radius, in transit before it or occulted behind it; eclipsed when on the
// night side within the umbra, the cone of Mars' shadow narrowing with the
// Sun's radius over the Sun's distance.
ephemeris::MoonStates moonStatesOf(const MarsSystem& system);

// Whether ERFA's planetary theory holds at the UT Julian date jdUt: whether
// eraPlan94 answered without its warning (a date outside 1000 to 3000 AD).
bool planetaryTheoryHoldsAt(double jdUt);

// The model itself: computeSky is skyOf(computePreciseGeometry) at the
// observation's Julian date with the site's Delta T, computeMoonStates the
// states of the system alone (computeMarsSystem: no apparent places) at the
// Sky's Julian date.
const ephemeris::SkyModel& preciseSkyModel();

}  // namespace vantrill::precise
