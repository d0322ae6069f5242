#include "precise/earth_and_mars.hpp"

#include <erfa.h>
#include <erfam.h>

#include <cassert>

#include "precise/low_precision_moon.hpp"

namespace vantrill::precise {

namespace {

struct PlanetNumbers {
    static constexpr int earthMoonBarycentre = 3;
    static constexpr int mars = 4;
};

// The mass of the Earth over the mass of the Moon (IERS Conventions 2010).
constexpr double earthMoonMassRatio = 81.3005690699;
constexpr int lightTimeIterations = 3;

struct PlanetState {
    Vector3 position;  // AU
    Vector3 velocity;  // AU per day
    int status = 0;
};

PlanetState planetAt(int planet, double tt1, double tt2) {
    double pv[2][3];
    const int status = eraPlan94(tt1, tt2, planet, pv);
    assert(status != -1 && "a planet number eraPlan94 does not know");
    return {{pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}, status};
}

}  // namespace

EarthAndMars computeEarthAndMars(double tt1, double tt2) {
    const PlanetState barycentre = planetAt(PlanetNumbers::earthMoonBarycentre, tt1, tt2);
    constexpr double moonShare = 1 / (1 + earthMoonMassRatio);
    EarthAndMars place;
    place.earth = barycentre.position - moonShare * lowPrecisionMoon(tt1, tt2);
    place.earthVelocity = barycentre.velocity;
    // Mars moves along its velocity for the light time: the curvature of its
    // orbit over 20 minutes at most puts it within 2 km of eraPlan94's place
    // at the earlier instant.
    const PlanetState mars = planetAt(PlanetNumbers::mars, tt1, tt2);
    for (int i = 0; i < lightTimeIterations; ++i) {
        place.mars = mars.position - place.lightTime * mars.velocity;
        place.astrometric = place.mars - place.earth;
        place.lightTime = norm(place.astrometric) * ERFA_AULT / ERFA_DAYSEC;
    }
    place.range = barycentre.status == 0 && mars.status == 0 ? TheoryRange::within
                                                             : TheoryRange::outside;
    return place;
}

}  // namespace vantrill::precise
