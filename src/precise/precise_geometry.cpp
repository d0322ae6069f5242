/*
 * Builds the vectors of one moment from a UT Julian date and Delta T. The system in ICRF comes
 * first, then Mars' rotation at the instant the light left, then the matrix to date and the
 * apparent directions. apparentOfDate reads g.toDate, so the matrix has to be filled before Mars
 * or a moon is converted.
 */
#include "precise/precise_geometry.hpp"

#include <erfa.h>
#include <erfam.h>


namespace vantrill::precise {

namespace {

// The velocity in AU per day as a fraction of the speed of light.
constexpr double daysPerAuOfLight = ERFA_AULT / ERFA_DAYSEC;
// ERFA_DAU is in metres.
constexpr double kmPerAu = ERFA_DAU / 1000;

// The apparent direction of date of the astrometric vector p (AU).
Vector3 apparentOfDate(const Vector3& p, const PreciseGeometry& g, const Vector3& velocity,
                       double sunDistance, double bm1) {
    const Vector3 natural = unit(p);
    double pnat[3] = {natural.x, natural.y, natural.z};
    double v[3] = {velocity.x, velocity.y, velocity.z};
    double aberrated[3];
    eraAb(pnat, v, sunDistance, bm1, aberrated);
    return g.toDate * Vector3{aberrated[0], aberrated[1], aberrated[2]};
}

}  // namespace

MarsSystem computeMarsSystem(double jdUt, double deltaT) {
    MarsSystem system;
    system.tt1 = ERFA_DJM0;
    // The large constant stays in tt1 so that the small part keeps its digits: jdUt 2451545.0 with
    // deltaT 64.8 gives 51544.5 + 0.00075 = 51544.50075.
    system.tt2 = (jdUt - ERFA_DJM0) + deltaT / ERFA_DAYSEC;
    system.place = computeEarthAndMars(system.tt1, system.tt2);
    system.emitted = system.tt2 - system.place.lightTime;
    for (const MartianMoon moon : {MartianMoon::phobos, MartianMoon::deimos}) {
        system.moonOffset[indexOf(moon)] = martianMoonPosition(moon, system.tt1 + system.emitted);
    }
    return system;
}

PreciseGeometry computePreciseGeometry(double jdUt, double deltaT) {
    PreciseGeometry g;
    g.system = computeMarsSystem(jdUt, deltaT);
    const MarsSystem& s = g.system;
    g.rotation = computeMarsRotation(s.tt1, s.emitted);
    double r[3][3];
    eraPnm00b(s.tt1, s.tt2, r);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            g.toDate[i][j] = r[i][j];
        }
    }
    g.obliquity = eraObl06(s.tt1, s.tt2);

    const Vector3 velocity = daysPerAuOfLight * s.place.earthVelocity;
    // The reciprocal of the Lorentz factor, which eraAb expects; the velocity must already be a
    // fraction of the speed of light.
    const double bm1 = std::sqrt(1 - dot(velocity, velocity));
    const double sunDistance = norm(s.place.earth);
    g.marsOfDate = apparentOfDate(s.place.astrometric, g, velocity, sunDistance, bm1);
    for (const MartianMoon moon : {MartianMoon::phobos, MartianMoon::deimos}) {
        const std::size_t i = indexOf(moon);
        // The offset is in km and the astrometric vector in AU, hence the conversion before the
        // sum.
        const Vector3 geocentric = s.place.astrometric + (1 / kmPerAu) * s.moonOffset[i];
        g.moonOfDate[i] = apparentOfDate(geocentric, g, velocity, sunDistance, bm1);
    }
    return g;
}

}  // namespace vantrill::precise
