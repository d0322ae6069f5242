// The season calendar as text (a line a night), csv and json.
#pragma once

#include <ostream>
#include <vector>

#include "moments/output_format.hpp"
#include "night/season_calendar.hpp"

namespace vantrill::night {

// What says how the best nights are ranked, in every format that ranks.
inline constexpr const char* calendarRanking =
    "the sum of both moons' best-moment scores (limb distance x sin Mars' altitude, arcseconds)";

// Writes the nights (of planNights) in `format` (text, csv or json): each
// night's date, the dark windows' length, Mars' highest altitude in them
// with its diameter and magnitude then, and each moon's best moment (local
// time, side, limb distance, score); text gives the times to the minute,
// csv and json to the second. With request.best, only the nights of
// `ranked` (of bestNights), in that order, with their rank.
void writeCalendar(const std::vector<CalendarNight>& nights, const std::vector<std::size_t>& ranked,
                   const SiteRequest& request, const ephemeris::SkyModel& model,
                   moments::OutputFormat format, std::ostream& out);

}  // namespace vantrill::night
