// The site chart of a range of days: the moons' offsets east and west of
// Mars in a site's local time, one panel a local day, with the sky's
// darkness, the dark windows, Mars' altitude and the visible greatest
// elongations in each.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "ephemeris/sky_model.hpp"
#include "moments/elongation_kind.hpp"
#include "moments/ut_moment.hpp"
#include "night/site_request.hpp"
#include "site/crossing_search.hpp"

namespace vantrill::night {

struct SiteChartLimits {
    // Ranges up to this long are the night chart's one tall column.
    static constexpr std::int64_t longestColumnSeconds = 2 * timekeeping::CivilLimits::secondsPerDay;
    // The longest range of the chart by days: a year of panels, a leap year too.
    static constexpr std::int64_t mostDays = 366;
};

// Whether the site chart of span is drawn one panel a local day: ranges
// longer than SiteChartLimits::longestColumnSeconds.
bool siteChartByDay(const site::Span& span);

// Writes the chart of [span.from, span.to] (UT seconds, whole minutes, at
// most SiteChartLimits::mostDays days) as an SVG picture: a panel for each
// local day of request.zone that the range touches, from local midnight to
// midnight, seven to a row, time running down at 14 pixels an hour. In
// each: the sky white by day and darker through the twilights (the Sun
// sampled every 10 minutes, its crossings found to the minute), a green
// bar at the left for the dark windows (request's limits), Mars' disc and
// the moons' curves sampled every 2 minutes (grey and dashed where hidden,
// dotted in transit), Mars' observed altitude from 0 to 90 degrees in a
// strip at the right, and the visible greatest elongations of kind in the
// dark windows marked. The picture is streamed a day at a time; `reached`
// is told each moment the moons are sampled at. The moons are those of
// `model`. request.site and .zone must be set.
void writeSiteChart(const ephemeris::SkyModel& model, const site::Span& span, const SiteRequest& request,
                    moments::ElongationKind kind, std::ostream& out,
                    const std::function<void(moments::UtMoment)>& reached = {});

}  // namespace vantrill::night
