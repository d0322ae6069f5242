// The Earth's state from the day's Chebyshev series against ERFA's full
// series, and the site's sky through it against siteSkyAt.
#include <gtest/gtest.h>

#include <cmath>

#include "site/earth_track.hpp"
#include "site/sky_samples.hpp"

namespace vantrill::site {
namespace {

TEST(EarthTrack, FollowsTheFullSeriesThroughTheDay) {
    EarthTrack track;
    // Days from 1900 to 2100, at moments through each day and at its ends
    // (the series of the next day takes over at midnight).
    const double days[] = {-25567, -3000, 0, 12000, 20104, 20469, 47482};
    const double fractions[] = {0, 0.01, 0.237, 0.5, 0.77, 0.999, 1};
    double worstPosition = 0, worstVelocity = 0, worstPole = 0;
    for (const double day : days) {
        for (const double fraction : fractions) {
            const double t = (day + fraction) * 86400;
            const EarthState fitted = track.at(t);
            const EarthState exact = earthStateAt(t);
            for (int k = 0; k < 3; ++k) {
                worstPosition = std::fmax(worstPosition, std::fabs(fitted.heliocentricPosition[k] - exact.heliocentricPosition[k]));
                worstPosition = std::fmax(worstPosition, std::fabs(fitted.barycentricPosition[k] - exact.barycentricPosition[k]));
                worstVelocity = std::fmax(worstVelocity, std::fabs(fitted.heliocentricVelocity[k] - exact.heliocentricVelocity[k]));
                worstVelocity = std::fmax(worstVelocity, std::fabs(fitted.barycentricVelocity[k] - exact.barycentricVelocity[k]));
            }
            for (const double pole : {fitted.x - exact.x, fitted.y - exact.y, fitted.s - exact.s}) {
                worstPole = std::fmax(worstPole, std::fabs(pole));
            }
        }
    }
    constexpr double metre = 1 / 1.495978707e11;  // au
    EXPECT_LT(worstPosition, 1 * metre);
    EXPECT_LT(worstVelocity, 1e-9);
    EXPECT_LT(worstPole, 1e-12);
}

TEST(EarthTrack, TheSamplesSkyIsSiteSkyAtsToAMilliarcsecond) {
    const Site site{-33.87, 151.21, 50};
    SkySamples samples(site);
    constexpr double mas = 1.0 / 3600 / 1000;  // degrees
    for (double t = 1737000000; t < 1737000000 + 2 * 86400; t += 3607.3) {
        const SiteSky& shared = samples.at(t);
        const SiteSky exact = siteSkyAt(site, t);
        EXPECT_NEAR(shared.marsAltitude, exact.marsAltitude, mas);
        EXPECT_NEAR(shared.marsAzimuth, exact.marsAzimuth, 10 * mas);
        EXPECT_NEAR(shared.sunAltitude, exact.sunAltitude, mas);
        EXPECT_NEAR(shared.marsHourAngle, exact.marsHourAngle, mas);
    }
}

}  // namespace
}  // namespace vantrill::site
