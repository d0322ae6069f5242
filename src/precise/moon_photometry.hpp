// The visual magnitudes of Phobos and Deimos from their published
// photometry.
#pragma once

namespace vantrill::precise {

// The moon's absolute magnitude V(1,0) and the linear phase coefficient of
// its disc-integrated brightness.
struct MoonPhotometry {
    double absoluteMagnitude;  // V at 1 AU from the Sun and the observer, phase 0
    double phaseCoefficient;   // magnitudes per degree of phase angle
};

// V(1,0) of 11.8 for Phobos and 12.89 for Deimos (the satellites' physical
// parameters of JPL's Solar System Dynamics group), and the disc-integrated
// phase coefficient of 0.033 mag per degree that Noland and Veverka
// measured for Phobos between 20 and 80 degrees (Icarus 30, 1977), taken
// for both moons (Deimos' is slightly smaller). The opposition surge below
// a few degrees is left out: within 0.2 mag there.
inline constexpr MoonPhotometry phobosPhotometry{11.8, 0.033};
inline constexpr MoonPhotometry deimosPhotometry{12.89, 0.033};

// V = V(1,0) + 5 log10(r Delta) + beta alpha, with r the distance from the
// Sun and Delta from the Earth in AU, alpha the phase angle in degrees.
// Double precision.
double moonMagnitude(const MoonPhotometry& photometry, double sunDistance, double earthDistance,
                     double phaseAngle);

}  // namespace vantrill::precise
