// The finder chart: the eyepiece's field at one moment as the observer will
// see it, turned and mirrored as the telescope shows it.
#pragma once

#include <cstdint>
#include <ostream>

#include "ephemeris/sky_model.hpp"
#include "night/finder_request.hpp"
#include "night/site_request.hpp"

namespace vantrill::night {

// A direction on the chart: a unit vector, x to the right, y down.
struct ChartDirection {
    double x;
    double y;
};

// Where the sky's position angle positionAngle (degrees from north through
// east) points in the field: erect shows the sky as the eye does (north
// up, east left), diagonal mirrors it left to right, inverted turns it half
// a turn. `up` is the position angle drawn up (erect, diagonal) or down
// (inverted): 0, north, on an equatorial mount; the parallactic angle, the
// zenith, on an alt-azimuth one.
ChartDirection chartDirection(double positionAngle, Orientation orientation, double up);

// The parallactic angle at a body, degrees: the position angle of the
// zenith from it, from its hour angle (degrees, west positive), its
// declination and the site's latitude (degrees). 0 on the meridian south
// of the zenith, negative east of it.
double parallacticAngle(double hourAngle, double declination, double latitude);

// The position angle of the bright limb of Mars, degrees from north through
// east, 0 to 360: the direction of the Sun from Mars on the sky, from the Sun's
// ecliptic longitude and the obliquity (degrees) and Mars' right ascension
// and declination (radians) of the model.
double brightLimbAngle(double sunLongitude, double obliquity, double marsRightAscension,
                       double marsDeclination);

// Writes the chart of `moment` (UT seconds) at the request's site, from
// `model`: the field as a circle of finder.fieldArcminutes, Mars' disc with
// its phase (the terminator on the side away from the Sun) and its visible
// pole, the glare zone (within half a diameter of the limb) shaded, Phobos
// and Deimos with their position angle, separation and magnitude, arrows to
// north, east (and the zenith on an alt-azimuth mount), the moment in local
// time and UT and Mars' altitude. siteRequest.site and .zone must be set.
void writeFinderChart(const ephemeris::SkyModel& model, std::int64_t moment, const FinderRequest& finder,
                      const SiteRequest& siteRequest, std::ostream& out);

}  // namespace vantrill::night
