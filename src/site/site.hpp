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

// Reads "LAT,LON" or "LAT,LON,HEIGHT": decimal degrees (north and east
// positive) and metres, no spaces. Latitude within -90..90, longitude
// within -180..180, height within -500..10000 m.
SiteReading readSite(std::string_view text);

}  // namespace vantrill::site
