/*
 * Carries the pole from its fixed place to the observation's month in one linear step, the yearly
 * rates at the date times the years elapsed. The sines and tangents use the starting pole, not the
 * moved one.
 */
#include "ephemeris/precession.hpp"

#include <cmath>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"

namespace vantrill::ephemeris {

void precessMarsPole(const timekeeping::Observation& observation,
                     const timekeeping::TimeArguments& arguments, MarsOrientation& orientation) {
    using C = PrecessionConstants;
    using numeric::toSingle;
    const double t = arguments.centuriesSince1900;
    const double d2r = bodyConstants.degreesToRadians;

    const float m =
        toSingle(double(C::rightAscensionRate) + double(C::rightAscensionRateChange) * t);
    const float n = toSingle(double(C::declinationRate) - double(C::declinationRateChange) * t);
    const float ra0 = toSingle(double(bodyConstants.poleRightAscension) * d2r);
    const float dec0 = toSingle(double(bodyConstants.poleDeclination) * d2r);
    // July 1988 gives 6 / 12 - 1985 + 1988 = 3.5. Dates before 1985 give a negative interval,
    // which carries the pole backwards.
    const float years = toSingle((double(observation.month) - 1) / double(C::monthsPerYear) -
                                 double(C::baseYear) + double(observation.year));

    // The declination rate n is in arcseconds, so its term is divided by 15 to match m in seconds
    // of time.
    const float raShift =
        toSingle(((std::sin(double(ra0)) * std::tan(double(dec0)) * double(n)) /
                      double(C::arcsecondsPerTimeSecond) +
                  double(m)) *
                 double(years));
    const float decShift = toSingle(std::cos(double(ra0)) * double(n) * double(years));
    // Seconds of time go back to degrees here: 240 * 15 / 3600 is 1 degree.
    orientation.poleRightAscensionOfDate =
        toSingle(double(ra0) + double(raShift) * double(C::arcsecondsPerTimeSecond) /
                                   double(C::arcsecondsPerDegree) * d2r);
    orientation.poleDeclinationOfDate =
        toSingle(double(dec0) + double(decShift) / double(C::arcsecondsPerDegree) * d2r);
}

}  // namespace vantrill::ephemeris
