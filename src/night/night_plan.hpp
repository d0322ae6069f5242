// The plan of one observing night at a site: sunset to sunrise, the dark
// window when Mars stands high enough, and every greatest elongation of
// either moon inside it, with the best moment for each moon.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <vector>

#include "ephemeris/moon_state.hpp"
#include "moments/elongation_search.hpp"
#include "moments/output_format.hpp"
#include "night/empty_night.hpp"
#include "night/site_request.hpp"
#include "site/crossing_search.hpp"
#include "site/sky_samples.hpp"
#include "site/sky_events.hpp"

namespace vantrill::night {


// A greatest elongation with what the site sees of it.
struct SeenElongation {
    moments::Elongation elongation;
    double marsAltitude = 0;     // degrees, observed
    double marsAzimuth = 0;      // degrees
    double sunAltitude = 0;      // degrees, geometric
    double limbDistance = 0;     // arcseconds from the limb of the model's disc
    ephemeris::MoonState state;
};

struct NightPlan {
    const ephemeris::SkyModel* model = nullptr;  // whose moons and disc
    site::Span searched{};                   // local noon to the next local noon, UT
    std::optional<site::Span> night;         // sunset to sunrise; none in the polar day
    std::vector<site::SkyEvent> events;      // over the searched span
    std::vector<site::Span> windows;         // dark windows within the night
    std::vector<SeenElongation> elongations; // inside the windows, in time order
    std::array<std::optional<std::size_t>, 2> best;  // index in elongations, per Moon
    std::optional<site::Extreme> marsHighest;  // Mars' highest observed altitude in the windows
    EmptyNightFigures why;                   // the figures behind an empty window or best moment
};

// What the site sees at an elongation's minute, the sky from samples (or
// computed for the site).
SeenElongation seenElongation(const moments::Elongation& elongation, site::SkySamples& samples);
SeenElongation seenElongation(const moments::Elongation& elongation, const site::Site& site);

// The score of an elongation as a best moment: its limb distance
// (arcseconds) times the sine of Mars' altitude.
double momentScore(const SeenElongation& seen);

// Whether the moon can be seen: neither behind the disc nor eclipsed.
bool isVisible(const ephemeris::MoonState& state);

// The best moment of each moon (indexed by Moon) among the elongations: the
// visible one with the greatest limb distance x sin(Mars' altitude), the
// first of equals; none for a moon with no visible elongation.
std::array<std::optional<std::size_t>, 2> bestMoments(const std::vector<SeenElongation>& elongations);

// Plans the night of siteRequest.night (site, zone and night set): the
// night within local noon to noon, its events, its dark windows (Mars above
// minAltitude, the Sun below sunBelow) and the greatest elongations of the
// request's kind inside them, in the sky of `model`. The best moment of a
// moon (bestMoments) is far from the glare of the disc and high above the
// horizon, where the air is steadiest; none when no visible elongation
// falls in a window.
NightPlan planNight(const ephemeris::SkyModel& model, const SiteRequest& siteRequest,
                    moments::ElongationKind kind);

// Writes the plan as text (the default), csv (one line per event, window
// and elongation) or json (one object); each names the plan's sky model.
void writeNightPlan(const NightPlan& plan, const SiteRequest& siteRequest, moments::OutputFormat format,
                    std::ostream& out);

}  // namespace vantrill::night
