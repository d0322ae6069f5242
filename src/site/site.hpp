// An observer's place on the Earth and the reading of its command-line text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrill::site {

struct Site {
    double latitude = 0;   // degrees, geodetic, north positive, -90..90
    double longitude = 0;  // degrees, east positive, -180..180
    double height = 0;     // metres above the WGS84 ellipsoid
};

// The site's mean solar time minus UT: 240 seconds a degree of longitude
// east, rounded to the second.
std::int64_t meanSolarOffsetSeconds(const Site& site);

struct SiteReading {
    std::optional<Site> site;
    std::string problem;  // one line naming what is wrong, when site is empty
};

// Reads a site as people write it: the latitude, the longitude and an
// optional height, separated by commas and/or spaces. Each angle is
// decimal degrees with a sign (north and east positive) or with a
// hemisphere letter N, S, E or W (either case) before or after it, or
// degrees-minutes(-seconds) with the marks ° ' " (also º ′ ″ '' and d m s):
// 52.52,13.405 / 52.5N 13.4E / N52.5 E13.4 / 52°31'N, 13°24'E /
// 52d31m12sN 13d24mE. With letters the two may come in either order. The
// height is metres, with or without m (34 or 34m). Latitude within
// -90..90, longitude within -180..180, height within -500..10000 m; minutes
// and seconds below 60.
SiteReading readSite(std::string_view text);

}  // namespace vantrill::site
