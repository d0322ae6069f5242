#include "ephemeris/compute_positions.hpp"

#include "ephemeris/geocentric_mars.hpp"
#include "ephemeris/mars_orbit.hpp"
#include "ephemeris/meridian_angle.hpp"
#include "ephemeris/precession.hpp"
#include "time/julian_date.hpp"

namespace vantrill::ephemeris {

void computePositions(const timekeeping::Observation& observation,
                      const BodyConstants& constants,
                      timekeeping::TimeArguments& arguments, SunPosition& sun,
                      MarsEphemeris& mars, MarsOrientation& orientation,
                      MoonPosition& phobos, MoonPosition& deimos) {
    timekeeping::computeTimeArguments(observation, arguments);
    computeSunPosition(arguments, constants, sun);
    computeMarsOrbit(arguments, sun, constants, mars);
    computeGeocentricMars(sun, constants, mars, phobos, deimos);
    precessMarsPole(observation, arguments, constants, orientation);
    computeMeridianAngle(arguments, mars, constants, orientation);
    computeMarsOrientation(mars, constants, orientation);
    computeMoonPosition(phobosElements, constants.phobosDistanceAt1Au, arguments, mars, constants,
                        phobos);
    computeMoonPosition(deimosElements, constants.deimosDistanceAt1Au, arguments, mars, constants,
                        deimos);
}

}  // namespace vantrill::ephemeris
