/*
 * Turns dates, sites and moments into fixed printed forms; its functions are independent and
 * stateless.
 */
#include "night/night_texts.hpp"

#include <cmath>
#include <cstdio>

#include "text/fixed_decimal.hpp"

namespace vantrill::night {

std::string dateText(const timekeeping::CivilTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string siteText(const site::Site& site) {
    using text::fixedDecimal;
    // The letter carries the sign, hence fabs; zero reads N or E.
    return fixedDecimal(std::fabs(site.latitude), 4) + (site.latitude < 0 ? " S, " : " N, ") +
           fixedDecimal(std::fabs(site.longitude), 4) + (site.longitude < 0 ? " W, " : " E, ") +
           fixedDecimal(site.height, 0) + " m";
}

// Halves round away from zero: 90 s is 1.5 minutes and gives 120.
std::int64_t nearestMinute(double utSeconds) {
    constexpr auto minute = timekeeping::CivilLimits::secondsPerMinute;
    return static_cast<std::int64_t>(std::llround(utSeconds / double(minute))) * minute;
}

}  // namespace vantrill::night
