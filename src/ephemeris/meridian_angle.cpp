/*
 * Finds how far Mars had turned when the light now seen left it, as a linear function of the days
 * since the epoch.
 */
#include "ephemeris/meridian_angle.hpp"

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

void computeMeridianAngle(const timekeeping::TimeArguments& arguments, const MarsEphemeris& mars,
                          MarsOrientation& orientation) {
    using C = MeridianConstants;
    const double days = arguments.julianDate - C::epoch;
    // At 2 AU this is 0.011551 days, taken off the elapsed days before the rotation rate is
    // applied.
    const double lightTime = double(C::lightTimePerAu) * double(mars.distance);
    orientation.meridianAngle =
        numeric::toSingle(double(bodyConstants.meridianAtEpoch) +
                          double(bodyConstants.rotationRate) * (days - lightTime));
}

}  // namespace vantrill::ephemeris
