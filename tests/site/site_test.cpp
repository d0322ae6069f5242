// Reading a site: every latitude from pole to pole and every longitude
// round the globe is a site, the ends included; beyond them is refused.
#include "site/site.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "site/site_sky.hpp"

namespace vantrill::site {
namespace {

TEST(Site, TakesThePolesAndTheEndsOfTheLongitudes) {
    struct Case {
        const char* text;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"90,0", 90, 0},         {"-90,0", -90, 0},       {"90,180", 90, 180},
        {"-90,-180", -90, -180}, {"89.9999,12.5", 89.9999, 12.5}, {"0,180", 0, 180},
    };
    for (const Case& c : cases) {
        const SiteReading reading = readSite(c.text);
        ASSERT_TRUE(reading.site) << c.text << ": " << reading.problem;
        EXPECT_EQ(reading.site->latitude, c.latitude) << c.text;
        EXPECT_EQ(reading.site->longitude, c.longitude) << c.text;
    }
}

TEST(Site, ThePolesSeeMarsAtItsDeclination) {
    // At a pole the altitude is the declination (north) or its negative
    // (south), the same to the parallax of the site, some 20 arcseconds.
    for (const double utSeconds : {1.0e9, 1.7e9}) {
        const SiteSky north = siteSkyAt(Site{90, 0, 0}, utSeconds);
        const SiteSky south = siteSkyAt(Site{-90, 0, 0}, utSeconds);
        ASSERT_TRUE(std::isfinite(north.marsGeometricAltitude) && std::isfinite(north.sunAltitude));
        EXPECT_NEAR(north.marsGeometricAltitude, -south.marsGeometricAltitude, 0.02) << utSeconds;
        EXPECT_NEAR(north.sunAltitude, -south.sunAltitude, 0.02) << utSeconds;
    }
}

TEST(Site, RefusesLatitudesBeyondThePoles) {
    for (const char* text : {"90.0001,0", "-90.5,0", "180,0"}) {
        const SiteReading reading = readSite(text);
        EXPECT_FALSE(reading.site) << text;
        EXPECT_NE(reading.problem.find("is outside -90..90 degrees"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace vantrill::site
