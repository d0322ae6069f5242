/*
 * Computes a site's sky once per instant, keyed by the exact double: times differing slightly are
 * computed separately.
 */
#include "site/sky_samples.hpp"

namespace vantrill::site {

const SiteSky& SkySamples::at(double utSeconds) {
    const auto found = skies_.find(utSeconds);
    if (found != skies_.end()) {
        return found->second;
    }
    return skies_.emplace(utSeconds, siteSkyFrom(site_, utSeconds, earth_.at(utSeconds))).first->second;
}

}  // namespace vantrill::site
