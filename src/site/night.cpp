#include "site/night.hpp"

#include <algorithm>

#include "site/site_sky.hpp"
#include "site/sky_events.hpp"

namespace vantrill::site {

std::optional<Span> nightWithin(const Site& site, double from, double to) {
    const std::vector<Span> dark = positiveSpans(
        [&](double t) { return EventAltitudes::sunriseSunset - siteSkyAt(site, t).sunAltitude; },
        from, to);
    const auto longest = std::max_element(dark.begin(), dark.end(), [](const Span& a, const Span& b) {
        return a.to - a.from < b.to - b.from;
    });
    if (longest == dark.end()) {
        return std::nullopt;
    }
    return *longest;
}

std::vector<Span> darkWindows(const Site& site, const Span& night, double minAltitude,
                              double sunBelow) {
    return positiveSpans(
        [&](double t) {
            const SiteSky sky = siteSkyAt(site, t);
            return std::min(sunBelow - sky.sunAltitude, sky.marsAltitude - minAltitude);
        },
        night.from, night.to);
}

}  // namespace vantrill::site
