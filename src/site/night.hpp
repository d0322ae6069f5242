// A site's night and the dark hours in it when Mars stands high enough.
#pragma once

#include <optional>
#include <vector>

#include "site/crossing_search.hpp"
#include "site/site.hpp"

namespace vantrill::site {

// The night within [from, to] (seconds of UT; a local noon to the next):
// the longest span in it with the Sun's centre below the sunrise and
// sunset altitude, from sunset to sunrise, or the whole of [from, to] in
// the polar night. nullopt in the polar day, when the Sun stays up.
std::optional<Span> nightWithin(const Site& site, double from, double to);

// The spans of the night when the Sun's centre stands below sunBelow
// (degrees, geometric) and Mars above minAltitude (degrees, observed, with
// refraction), in time order: empty when there are none.
std::vector<Span> darkWindows(const Site& site, const Span& night, double minAltitude,
                              double sunBelow);

}  // namespace vantrill::site
