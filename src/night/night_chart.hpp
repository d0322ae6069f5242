// The night chart: the tracker chart of Phobos and Deimos in a site's local
// time, with the night shaded, Mars' altitude beside it and the greatest
// elongations in sight in the dark window marked.
#pragma once

#include <ostream>

#include "ephemeris/sky_model.hpp"
#include "moments/elongation_kind.hpp"
#include "night/site_request.hpp"
#include "site/crossing_search.hpp"

namespace vantrill::night {


// Writes the chart of [span.from, span.to] (UT seconds, whole minutes) as an
// SVG picture. Time runs down the page in the zone's local time; east is to
// the right, as in the telescope view; the moons' curves are sampled every
// two minutes, grey and dashed where a moon is hidden behind the disc or
// eclipsed, dotted across the disc in transit. The background is white by
// day and darker through civil, nautical and astronomical twilight; a green
// bar marks each dark window (siteRequest's limits), and Mars' observed
// altitude is drawn in a panel on the right with the --min-altitude line.
// The moons are those of `model`. siteRequest.site and .zone must be set.
void writeNightChart(const ephemeris::SkyModel& model, const site::Span& span,
                     const SiteRequest& siteRequest, moments::ElongationKind kind, std::ostream& out);

}  // namespace vantrill::night
