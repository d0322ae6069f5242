// The texts the night's outputs share: a date and a site as the plan, the
// calendar and their charts write them, and the minute their times show.
#pragma once

#include <cstdint>
#include <string>

#include "site/site.hpp"
#include "time/civil_time.hpp"

namespace vantrill::night {

// YYYY-MM-DD of the date's fields.
std::string dateText(const timekeeping::CivilTime& date);

// "52.5200 N, 13.4050 E, 34 m": latitude and longitude to 1e-4 degree
// with their hemispheres, the height to the metre.
std::string siteText(const site::Site& site);

// The UT moment, in seconds, of the minute nearest to utSeconds: the
// moment a time to the minute shows.
std::int64_t nearestMinute(double utSeconds);

}  // namespace vantrill::night
