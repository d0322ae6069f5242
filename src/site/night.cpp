/*
 * Finds a site's night, and the hours of it when the sky is dark and Mars high enough, by giving
 * positiveSpans functions of the sky that are positive where a condition holds. The night from
 * nightWithin then bounds the searches of darkWindows. The overloads that take a Site build
 * SkySamples for one call; a caller can pass the same samples to both steps instead.
 */
#include "site/night.hpp"

#include <algorithm>

#include "site/site_sky.hpp"
#include "site/sky_events.hpp"

namespace vantrill::site {

SkyFunction sunBelow(double altitude) {
    // Captured by value, as the function outlives this call. With -18, a Sun at -20 gives 2:
    // positive is dark.
    return SkyFunction{[altitude](const SiteSky& sky) { return altitude - sky.sunAltitude; },
                       SkySteps::dailyTurn};
}

SkyFunction marsAbove(double altitude) {
    return SkyFunction{[altitude](const SiteSky& sky) { return sky.marsAltitude - altitude; },
                       SkySteps::dailyTurn};
}

std::optional<Span> nightWithin(SkySamples& samples, double from, double to) {
    const std::vector<Span> dark =
        positiveSpans(samples, sunBelow(EventAltitudes::sunriseSunset), from, to);
    // Of equally long spans the earliest is kept.
    const auto longest = std::max_element(dark.begin(), dark.end(), [](const Span& a, const Span& b) {
        return a.to - a.from < b.to - b.from;
    });
    if (longest == dark.end()) {
        return std::nullopt;
    }
    return *longest;
}

std::optional<Span> nightWithin(const Site& site, double from, double to) {
    SkySamples samples(site);
    return nightWithin(samples, from, to);
}

std::vector<Span> darkWindows(SkySamples& samples, const Span& night, double minAltitude,
                              double sunBelowAltitude) {
    return intersection(positiveSpans(samples, sunBelow(sunBelowAltitude), night.from, night.to),
                        positiveSpans(samples, marsAbove(minAltitude), night.from, night.to));
}

std::vector<Span> darkWindows(const Site& site, const Span& night, double minAltitude,
                              double sunBelowAltitude) {
    SkySamples samples(site);
    return darkWindows(samples, night, minAltitude, sunBelowAltitude);
}

}  // namespace vantrill::site
