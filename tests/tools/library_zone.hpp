// The C library's reading of a TZ value at many moments, through the
// zone_oracle program run as a child with TZ set in its environment only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrill::tools {

struct LibraryPeriod {
    long offsetSeconds = 0;  // local time minus UT
    bool daylight = false;
    std::string abbreviation;  // "-" when the library gives none
};

// The periods localtime_r gives at each moment (UT seconds from 1970) with
// TZ set to tzValue. Fails the calling test (and returns what it has) when
// the oracle cannot be run.
std::vector<LibraryPeriod> libraryPeriods(const std::string& tzValue,
                                          const std::vector<std::int64_t>& moments);

}  // namespace vantrill::tools
