#include "table/sky_warnings.hpp"

#include "site/site_sky.hpp"

namespace vantrill::table {

std::vector<std::string> skyWarningsOf(const TableRequest& request) {
    if (!request.site.site) {
        return {};
    }
    const site::Site& site = *request.site.site;
    const site::SkyWarnings first = site::siteSkyAt(site, double(request.from.seconds)).warnings;
    const site::SkyWarnings last = site::siteSkyAt(site, double(request.to.seconds)).warnings;
    std::vector<std::string> lines;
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
