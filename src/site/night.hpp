// A site's night and the dark hours in it when Mars stands high enough.
#pragma once

#include <optional>
#include <vector>

#include "site/crossing_search.hpp"
#include "site/site.hpp"
#include "site/sky_samples.hpp"

namespace vantrill::site {

// The night within [from, to] (seconds of UT; a local noon to the next):
// the longest span in it with the Sun's centre below the sunrise and
// sunset altitude, from sunset to sunrise, or the whole of [from, to] in
// the polar night. nullopt in the polar day, when the Sun stays up. The
// sky comes from samples.
std::optional<Span> nightWithin(SkySamples& samples, double from, double to);
std::optional<Span> nightWithin(const Site& site, double from, double to);

// The spans of the night when the Sun's centre stands below sunBelow
// (degrees, geometric) and Mars above minAltitude (degrees, observed, with
// refraction), in time order: empty when there are none. Each condition's
// crossings are searched on their own and the spans where both hold are
// their intersection, so a window as short as a second is found.
std::vector<Span> darkWindows(SkySamples& samples, const Span& night, double minAltitude,
                              double sunBelow);
std::vector<Span> darkWindows(const Site& site, const Span& night, double minAltitude,
                              double sunBelow);

// The searched functions of the windows: the Sun's geometric altitude
// below `altitude` (positive below it) and Mars' observed altitude above
// it (positive above), sampled every half hour (both turn twice a day).
SkyFunction sunBelow(double altitude);
SkyFunction marsAbove(double altitude);

}  // namespace vantrill::site
