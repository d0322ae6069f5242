/*
 * Builds the whole record of one moment by running the stages in turn on a single Sky, each
 * reading what earlier ones wrote.
 */
#include "ephemeris/sky.hpp"

#include "ephemeris/body_constants.hpp"
#include "ephemeris/geocentric_mars.hpp"
#include "ephemeris/mars_orbit.hpp"
#include "ephemeris/meridian_angle.hpp"
#include "ephemeris/precession.hpp"
#include "time/julian_date.hpp"

namespace vantrill::ephemeris {

Sky computeSky(const timekeeping::Observation& observation) {
    Sky sky;
    timekeeping::computeTimeArguments(observation, sky.arguments);
    computeSunPosition(sky.arguments, sky.sun);
    computeMarsOrbit(sky.arguments, sky.sun, sky.mars);
    computeGeocentricMars(sky.sun, sky.mars, sky.phobos, sky.deimos);
    // The pole and the meridian angle must both be set before computeMarsOrientation, which reads
    // them from the same record it writes.
    precessMarsPole(observation, sky.arguments, sky.orientation);
    computeMeridianAngle(sky.arguments, sky.mars, sky.orientation);
    computeMarsOrientation(sky.mars, sky.orientation);
    // Reads the time arguments and Mars' place but not the orientation, and leaves the magnitude
    // already in the moon's record.
    computeMoonPosition(phobosElements, bodyConstants.phobosDistanceAt1Au, sky.arguments, sky.mars,
                        sky.phobos);
    computeMoonPosition(deimosElements, bodyConstants.deimosDistanceAt1Au, sky.arguments, sky.mars,
                        sky.deimos);
    return sky;
}

}  // namespace vantrill::ephemeris
