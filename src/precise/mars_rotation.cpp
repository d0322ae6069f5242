/*
 * Evaluates the pole's two angles and the prime meridian of Mars, each as a constant, a linear
 * drift and a periodic series. Centuries from J2000 drive the pole and all three series, while the
 * spin is counted in days. The pole's unit vector is built last, from the angles already in
 * radians.
 */
#include "precise/mars_rotation.hpp"

#include <erfam.h>

#include <array>
#include <cmath>

#include "precise/periodic_series.hpp"

namespace vantrill::precise {

namespace {

// The WGCCRE 2015 model of Mars: alpha0 and W take the sines of their
// terms, delta0 the cosines.
struct MarsRotationModel {
    static constexpr double poleRightAscension = 317.269202;   // degrees at J2000
    static constexpr double poleRightAscensionRate = -0.10927547;  // degrees per century
    static constexpr double poleDeclination = 54.432516;
    static constexpr double poleDeclinationRate = -0.05827105;
    static constexpr double primeMeridian = 176.049863;         // degrees at J2000
    static constexpr double rotationRate = 350.891982443297;    // degrees per day
    // The last term is so slow, half a degree per century, that it acts almost as an offset: at
    // J2000 it adds 0.4119 degrees, which puts the pole at 317.6811, not at the bare constant
    // 317.269202. The constants and these terms must therefore be replaced together.
    static constexpr std::array<PeriodicTerm, 5> rightAscensionTerms{{
        {0.000068, 198.991226, 19139.4819985},
        {0.000238, 226.292679, 38280.8511281},
        {0.000052, 249.663391, 57420.7251593},
        {0.000009, 266.183510, 76560.6367950},
        {0.419057, 79.398797, 0.5042615},
    }};
    static constexpr std::array<PeriodicTerm, 5> declinationTerms{{
        {0.000051, 122.433576, 19139.9407476},
        {0.000141, 43.058401, 38280.8753272},
        {0.000031, 57.663379, 57420.7517205},
        {0.000005, 79.476401, 76560.6495004},
        {1.591274, 166.325722, 0.5042615},
    }};
    static constexpr std::array<PeriodicTerm, 6> meridianTerms{{
        {0.000145, 129.071773, 19140.0328244},
        {0.000157, 36.352167, 38281.0473591},
        {0.000040, 56.668646, 57420.9295360},
        {0.000001, 67.364003, 76560.2552215},
        {0.000001, 104.792680, 95700.4387578},
        {0.584542, 95.391654, 0.5042615},
    }};
};

}  // namespace

MarsRotation computeMarsRotation(double tdb1, double tdb2) {
    using M = MarsRotationModel;
    const double days = (tdb1 - ERFA_DJ00) + tdb2;
    const double t = days / ERFA_DJC;
    MarsRotation rotation;
    rotation.poleRightAscension =
        (M::poleRightAscension + M::poleRightAscensionRate * t + sineSeries(M::rightAscensionTerms, t)) *
        ERFA_DD2R;
    rotation.poleDeclination =
        (M::poleDeclination + M::poleDeclinationRate * t + cosineSeries(M::declinationTerms, t)) *
        ERFA_DD2R;
    // std::fmod keeps the sign of its first argument, so dates before J2000 can leave a negative
    // angle. One day before, the sum is about -174.26 degrees, which the next line turns into
    // 185.74.
    const double w =
        std::fmod(M::primeMeridian + M::rotationRate * days + sineSeries(M::meridianTerms, t), 360.0);
    rotation.primeMeridian = w < 0 ? w + 360 : w;
    rotation.pole = directionAt(rotation.poleRightAscension, rotation.poleDeclination);
    return rotation;
}

}  // namespace vantrill::precise
