// The figures of V. Lainey's analytic theory of the Martian satellites
// (V. Lainey, V. Dehant, M. Paetzold, "First numerical ephemerides of the
// Martian moons", Astronomy & Astrophysics 465, 1075-1084, 2007; the
// ephemerides "MarsSat" V1.0, fitted to observations from 1877 to 2005):
// for Phobos and Deimos, the six equinoctial orbit elements as constants,
// secular terms and periodic series, and the frame they are referred to.
// The series are those its author publishes with his subroutine
// MarsSatV1_0, as arranged by J. Gajdosik for the Stellarium planetarium
// (src/core/planetsephems/marssat.c of the Stellarium repository: the
// constant parts summed beforehand, terms of one frequency united; MIT
// licence, whose notice the package's copyright file carries); only the
// figures are taken from there.
#pragma once

#include <span>

namespace vantrill::precise {

// One term of an element's series: amplitude * cos(phase + frequency * t),
// t in days of TDB from theoryEpochJulianDate. In the complex series of the
// eccentricity and inclination vectors the same term also adds
// amplitude * sin(phase + frequency * t) to the second component.
struct PeriodicTerm {
    double amplitude;  // AU for the semi-major axis, radians otherwise
    double frequency;  // radians per day
    double phase;      // radians
};

// The theory's six equinoctial elements of one moon, referred to Mars' mean
// equator of date (see marsEquatorFrame): x towards the ascending node of
// that equator on the Earth's mean equator of J2000, z towards Mars' north
// pole.
struct EquinoctialElements {
    double semiMajorAxis;  // a, AU
    double meanLongitude;  // lambda, radians
    double k;              // e cos(varpi), varpi the longitude of the pericentre
    double h;              // e sin(varpi)
    double q;              // sin(i / 2) cos(Omega), Omega the ascending node
    double p;              // sin(i / 2) sin(Omega)
};

// One moon's theory: each element is its constant part plus its series; the
// mean longitude also gains meanMotion * t + meanLongitudeAcceleration * t^2
// (the tidal acceleration of Phobos; negligible for Deimos). The theory's
// GM of Mars and the moon (9.5495477e-11 AU^3/day^2) is needed only to turn
// elements into velocities, which this module does not compute.
struct MoonSeries {
    EquinoctialElements constantParts;
    double meanMotion;                 // radians per day
    double meanLongitudeAcceleration;  // radians per day^2
    std::span<const PeriodicTerm> semiMajorAxisTerms;  // AU, cosines
    std::span<const PeriodicTerm> meanLongitudeTerms;  // radians, cosines
    std::span<const PeriodicTerm> eccentricityTerms;   // k (cosines) and h (sines)
    std::span<const PeriodicTerm> inclinationTerms;    // q (cosines) and p (sines)
};

extern const MoonSeries phobosSeries;
extern const MoonSeries deimosSeries;

// The origin of the series' time: JD 2445053.5 (TDB), 1982 March 25, 0 h.
inline constexpr double theoryEpochJulianDate = 2445053.5;

// Mars' mean equator of date as the theory places it on the Earth's mean
// equator of J2000 (the IAU 2000 pole of Mars, moving linearly): its
// ascending node at right ascension node (the pole's right ascension plus
// 90 degrees) and its inclination (90 degrees minus the pole's declination),
// T in Julian centuries of TDB from J2000.0.
struct MarsEquatorFrame {
    double nodeAtJ2000;          // degrees
    double nodeRate;             // degrees per Julian century
    double inclinationAtJ2000;   // degrees
    double inclinationRate;      // degrees per Julian century
};

inline constexpr MarsEquatorFrame marsEquatorFrame{
    .nodeAtJ2000 = 47.68143,
    .nodeRate = -0.1061,
    .inclinationAtJ2000 = 37.1135,
    .inclinationRate = 0.0609,
};

// The astronomical unit in kilometres that the theory's author gives for
// converting its positions (that of JPL's DE405 ephemeris).
inline constexpr double kilometresPerAu = 149597870.691;

}  // namespace vantrill::precise
