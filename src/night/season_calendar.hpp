// A season calendar: the night plan of every evening of a span of dates at
// a site, summed up a line a night, and the best nights ranked.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ephemeris/sky_model.hpp"
#include "night/night_plan.hpp"
#include "night/site_request.hpp"

namespace vantrill::night {

// One night of the calendar.
struct CalendarNight {
    timekeeping::CivilTime date;     // the evening's, at the site
    NightPlan plan;
    double darkSeconds = 0;          // the dark windows' length together
    double diameter = 0;             // Mars' apparent diameter, arcseconds, at its highest in the dark
    double magnitude = 0;            // and its visual magnitude then
    std::array<std::optional<double>, 2> scores;  // each moon's best moment's score, arcseconds
    double score = 0;                // the night's: the sum of both moons' scores (none counts 0)
};

// The nights of request.nightsFrom to request.nightsTo (site, zone and
// those set), each planned as planNight does with `model` and `kind`; the
// disc figures from the model at Mars' highest moment in the dark (none
// without a window). reached is told each night's noon as it is done.
std::vector<CalendarNight> planNights(const ephemeris::SkyModel& model, const SiteRequest& request,
                                      moments::ElongationKind kind,
                                      const std::function<void(std::int64_t)>& reached = {});

// The indices of the `count` best nights, best first: by the night's score,
// the earlier night first among equal scores; nights without a window are
// never among them.
std::vector<std::size_t> bestNights(const std::vector<CalendarNight>& nights, std::size_t count);

}  // namespace vantrill::night
