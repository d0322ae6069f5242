#include "precise/precise_geometry.hpp"

#include <erfa.h>
#include <erfam.h>


namespace vantrill::precise {

namespace {

// The velocity in AU per day as a fraction of the speed of light.
constexpr double daysPerAuOfLight = ERFA_AULT / ERFA_DAYSEC;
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

PreciseGeometry computePreciseGeometry(double jdUt, double deltaT) {
    PreciseGeometry g;
    g.tt1 = ERFA_DJM0;
    g.tt2 = (jdUt - ERFA_DJM0) + deltaT / ERFA_DAYSEC;
    g.place = computeEarthAndMars(g.tt1, g.tt2);
    const double emitted = g.tt2 - g.place.lightTime;
    g.rotation = computeMarsRotation(g.tt1, emitted);
    double r[3][3];
    eraPnm00b(g.tt1, g.tt2, r);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            g.toDate[i][j] = r[i][j];
        }
    }
    g.obliquity = eraObl06(g.tt1, g.tt2);

    const Vector3 velocity = daysPerAuOfLight * g.place.earthVelocity;
    const double bm1 = std::sqrt(1 - dot(velocity, velocity));
    const double sunDistance = norm(g.place.earth);
    g.marsOfDate = apparentOfDate(g.place.astrometric, g, velocity, sunDistance, bm1);
    for (const MartianMoon moon : {MartianMoon::phobos, MartianMoon::deimos}) {
        const std::size_t i = indexOf(moon);
        g.moonOffset[i] = martianMoonPosition(moon, g.tt1 + emitted);
        const Vector3 geocentric = g.place.astrometric + (1 / kmPerAu) * g.moonOffset[i];
        g.moonOfDate[i] = apparentOfDate(geocentric, g, velocity, sunDistance, bm1);
    }
    return g;
}

}  // namespace vantrill::precise
