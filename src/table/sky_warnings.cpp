/*
 * Gathers the warnings for a request by testing its first and last moments. The sky model's own
 * warning comes first and needs no site; the warnings on the site's sky follow when the request
 * has one.
 */
#include "table/sky_warnings.hpp"

#include "precise/precise_sky_model.hpp"
#include "site/site_sky.hpp"

namespace vantrill::table {

namespace {

// The precise model's warning, when eraPlan94 gives one at either end.
std::vector<std::string> modelWarningsOf(const TableRequest& request) {
    // Models are told apart by address, so preciseSkyModel has to return the same object at every
    // call.
    if (&skyModelOf(request) != &precise::preciseSkyModel()) {
        return {};
    }
    // The Julian date of 1970-01-01 0h, from which the moments count their seconds: 86400 seconds
    // give 2440588.5.
    constexpr double unixEpochJd = 2440587.5;
    const auto holds = [](moments::UtMoment moment) {
        return precise::planetaryTheoryHoldsAt(unixEpochJd + double(moment.seconds) /
                                                                 timekeeping::CivilLimits::secondsPerDay);
    };
    if (holds(request.from) && holds(request.to)) {
        return {};
    }
    return {"the precise model's Mars (ERFA's eraPlan94) is stated only for the years 1000 to "
            "3000; outside them Mars' place, and the light time of its moons, are less certain"};
}

}  // namespace

std::vector<std::string> skyWarningsOf(const TableRequest& request) {
    std::vector<std::string> lines = modelWarningsOf(request);
    // The model's warning is kept here, since a table without a site can still use the precise
    // model.
    if (!request.site.site) {
        return lines;
    }
    const site::Site& site = *request.site.site;
    const site::SkyWarnings first = site::siteSkyAt(site, double(request.from.seconds)).warnings;
    const site::SkyWarnings last = site::siteSkyAt(site, double(request.to.seconds)).warnings;
    // One end beyond the years is enough, and both ends together still give a single line.
    if (first.marsBeyondItsYears || last.marsBeyondItsYears) {
        lines.emplace_back("Mars' place in the site's sky (ERFA's eraPlan94) is stated only for "
                           "the years 1000 to 3000; outside them its altitudes and times are "
                           "less certain");
    }
    if (first.earthBeyondItsYears || last.earthBeyondItsYears) {
        lines.emplace_back("the Earth's place in the site's sky (ERFA's eraEpv00) is stated for "
                           "the years 1900 to 2100; outside them its errors grow (twice as "
                           "large by 1800 and 2200, 60 times by 1000 and 3000)");
    }
    return lines;
}

}  // namespace vantrill::table
