// The season calendar as an svg picture: the nights down the page, each
// night's dark window as a bar across the hours of its local evening and
// morning, and each moon's best moment marked on it.
#pragma once

#include <ostream>
#include <vector>

#include "ephemeris/sky_model.hpp"
#include "night/season_calendar.hpp"

namespace vantrill::night {

// Writes the nights (of planNights) as an svg calendar: a row a night,
// local time (request.zone) across from noon to the next noon, the night
// (sunset to sunrise) shaded, the dark windows as green bars, Phobos' and
// Deimos' best moments as dots, and at the right the dark hours and Mars'
// highest altitude. The nights of `ranked` (with request.best) are
// highlighted and carry their rank.
void writeCalendarChart(const std::vector<CalendarNight>& nights, const std::vector<std::size_t>& ranked,
                        const SiteRequest& request, const ephemeris::SkyModel& model, std::ostream& out);

}  // namespace vantrill::night
