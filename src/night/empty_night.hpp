// Why a night plan has no dark window, or no best moment for a moon: the
// figures that decide it and the lines that say so.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/sky_model.hpp"
#include "moments/elongation_search.hpp"
#include "night/site_request.hpp"
#include "site/crossing_search.hpp"
#include "site/sky_samples.hpp"

namespace vantrill::night {

// A moon's greatest distance from the limb of Mars within the dark windows.
struct LimbPeak {
    double utSeconds = 0;   // the minute of it
    double arcseconds = 0;  // from the limb of the model's disc
    double diameters = 0;   // in apparent diameters of Mars
};

struct EmptyNightFigures {
    site::Extreme lowestSun{};                      // the Sun's lowest altitude noon to noon, degrees
    double sunElongation = 0;                       // Mars from the Sun, degrees, mid-night
    std::optional<site::Extreme> marsHighestInDark; // Mars' highest while the Sun is below sunBelow
    std::array<std::optional<LimbPeak>, 2> farthest;  // per moon, over the windows
    std::array<bool, 2> elongationsHidden{};          // per moon: some in the windows, none in sight
};

// The figures of the night searched over `searched`, with its night (if
// any) and its dark windows, for the moons listed in `withoutBest` (those
// without a best moment): the Sun's lowest altitude (to the second), Mars'
// elongation from the Sun at the middle of the night, Mars' highest
// altitude while the Sun is below the request's sunBelow (only when there
// is no window), and each such moon's greatest limb distance in the
// windows, sampled every minute with the model. The sky comes from samples.
EmptyNightFigures emptyNightFigures(const ephemeris::SkyModel& model, site::SkySamples& samples,
                                    const SiteRequest& request, const site::Span& searched,
                                    const std::optional<site::Span>& night,
                                    const std::vector<site::Span>& windows,
                                    std::array<bool, 2> withoutBest);

// The reason there is no dark window, with its figure, in one line:
// the polar day, a white night (the Sun never below sunBelow), Mars too
// near the Sun to stand minAltitude high in a sky darker than sunBelow
// (within minAltitude - sunBelow degrees: near conjunction), or Mars'
// highest altitude in the dark under minAltitude. localText writes a
// moment of UT as a local time.
std::string noWindowReason(const EmptyNightFigures& figures, const SiteRequest& request,
                           bool hasNight, const std::function<std::string(std::int64_t)>& localText);

// Why a moon has no best moment although a window exists: none of its
// greatest elongations falls in the window, or all that do are hidden;
// with its greatest limb distance in the window and when.
std::string noBestReason(const EmptyNightFigures& figures, moments::Moon moon,
                         const std::function<std::string(std::int64_t)>& localText);

}  // namespace vantrill::night
