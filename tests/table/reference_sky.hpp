// The reference positions of modern ephemerides (tests/data/reference).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moments/ut_moment.hpp"

namespace vantrill::table::testing {


struct ReferenceMoon {
    double positionAngle = 0;  // degrees from north through east
    double separation = 0;     // arcseconds from the centre of Mars
    double magnitude = 0;      // V, indicative (about 0.3)
};

struct ReferenceMoment {
    std::string utc;                 // as the file writes it
    moments::UtMoment moment;
    double subEarthLongitude = 0;    // degrees, the central meridian
    double subEarthLatitude = 0;     // degrees, planetocentric
    double polePositionAngle = 0;    // degrees
    double distance = 0;             // AU
    double deltaT = 0;               // seconds, TT - UT as the reference took it
    double rightAscension = 0;       // degrees, apparent, true equator and equinox of date
    double declination = 0;          // degrees, the same
    ReferenceMoon phobos;
    ReferenceMoon deimos;
};

// The records of one reference file's text, or nothing when it cannot be
// read (problem then says why).
std::optional<std::vector<ReferenceMoment>> readReferenceSky(std::string_view json,
                                                             std::string& problem);

// The whole text of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace vantrill::table::testing
