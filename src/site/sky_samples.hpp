// The site's sky kept per instant, so that every search over one night
// shares one computation of the sky (one Mars, one Earth state from a
// series fitted once a day) at each instant it looks at.
#pragma once

#include <cstddef>
#include <map>

#include "site/earth_track.hpp"
#include "site/site.hpp"
#include "site/site_sky.hpp"

namespace vantrill::site {

class SkySamples {
public:
    explicit SkySamples(Site site) : site_(site) {}

    const Site& site() const { return site_; }

    // The sky at utSeconds (UT seconds from 1970, fractions allowed):
    // siteSkyFrom with the Earth's state from the samples' EarthTrack,
    // computed the first time an instant is asked for and kept for the
    // later askings of the same instant. Within a milliarcsecond of
    // siteSkyAt.
    const SiteSky& at(double utSeconds);

    // How many instants have been computed.
    std::size_t computed() const { return skies_.size(); }

private:
    Site site_;
    EarthTrack earth_;
    std::map<double, SiteSky> skies_;
};

}  // namespace vantrill::site
