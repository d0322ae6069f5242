// The precise sky's parts against figures made without them: the Earth
// against ERFA's own fuller theory, the globe's rotation against the shared
// reference (which evaluated the same IAU model separately), and the whole
// model at any moment the entries can hold.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "precise/earth_and_mars.hpp"
#include "precise/low_precision_moon.hpp"
#include "precise/mars_rotation.hpp"
#include "precise/precise_sky_model.hpp"
#include "table/json_value.hpp"

namespace vantrill::precise {
namespace {

constexpr double kmPerAu = 149597870.7;

// eraPlan94's barycentre less the low-precision Moon's share, against
// eraEpv00 (a fit to JPL's ephemeris, within metres of it), every 50 days
// from 1900 to 2100: within 6,500 km, eraPlan94's own error for the
// barycentre (1,000 km around 2000), which moves Mars' place by 25" at most
// at its closest and the moons' offsets from it by nothing measurable.
TEST(EarthAndMars, PutsTheEarthWithinEraPlan94sErrorOfTheBarycentre) {
    double worst = 0;
    for (double mjd = 15020; mjd <= 88069; mjd += 50) {
        const EarthAndMars place = computeEarthAndMars(ERFA_DJM0, mjd);
        double heliocentric[2][3];
        double barycentric[2][3];
        eraEpv00(ERFA_DJM0, mjd, heliocentric, barycentric);
        const Vector3 fuller{heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
        worst = std::fmax(worst, norm(place.earth - fuller) * kmPerAu);
        EXPECT_EQ(place.range, TheoryRange::within) << mjd;
    }
    EXPECT_LT(worst, 7000);
}

// The low-precision Moon against ERFA's eraMoon98 (Meeus' fuller series),
// every 10 days from 1900 to 2100: within 2,500 km, which puts the Earth
// within 30 km of where eraMoon98's Moon would.
TEST(LowPrecisionMoon, StaysWithinTwoAndAHalfThousandKilometresOfEraMoon98) {
    double worst = 0;
    for (double mjd = 15020; mjd <= 88069; mjd += 10) {
        double moon[2][3];
        eraMoon98(ERFA_DJM0, mjd, moon);
        const Vector3 fuller{moon[0][0], moon[0][1], moon[0][2]};
        worst = std::fmax(worst, norm(lowPrecisionMoon(ERFA_DJM0, mjd) - fuller) * kmPerAu);
    }
    EXPECT_LT(worst, 2500);
    EXPECT_GT(worst, 200);  // it is not eraMoon98 itself
}

TEST(EarthAndMars, ReportsDatesOutsideEraPlan94sYears) {
    for (const double year : {900.0, 3100.0, 1.0e9}) {
        const double mjd = (year - 2000) * 365.25 + 51544.5;
        EXPECT_EQ(computeEarthAndMars(ERFA_DJM0, mjd).range, TheoryRange::outside) << year;
    }
}

// The reference gives W and the pole in the ICRF at the instant the light
// left Mars; its own TT to five decimals of a day leaves 0.004 degree of W.
TEST(MarsRotation, GivesTheReferencesPoleAndPrimeMeridian) {
    const std::string path = std::string(VANTRILL_TEST_DATA_DIR) + "/reference/sky-1900-2100.json";
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(file) << path;
    const auto json = table::testing::parseJson(text.str());
    ASSERT_TRUE(json.has_value());
    for (const table::testing::JsonValue& record : json->array()) {
        const table::testing::JsonValue& mars = record["mars"];
        const double emitted = record["jd_tt"].number() - mars["lightTime_s"].number() / 86400;
        const MarsRotation rotation = computeMarsRotation(emitted, 0);
        const std::string utc = record["utc"].text();
        EXPECT_NEAR(rotation.poleRightAscension * ERFA_DR2D, mars["poleJ2000"]["ra_deg"].number(), 1e-5)
            << utc;
        EXPECT_NEAR(rotation.poleDeclination * ERFA_DR2D, mars["poleJ2000"]["dec_deg"].number(), 1e-5)
            << utc;
        const double w = std::remainder(rotation.primeMeridian - mars["W_deg"].number(), 360.0);
        EXPECT_NEAR(w, 0, 0.004) << utc;
    }
}

// The entries hold any single: the model still returns a sky, finite over
// the calendar it knows, and beyond it one without figures or states,
// without a fault (the sanitizers' build runs this too).
TEST(PreciseSkyModel, TakesAnyMomentTheEntriesHold) {
    const ephemeris::SkyModel& model = preciseSkyModel();
    const struct {
        float year;
        bool finite;
    } cases[] = {{0, true}, {1, true}, {9999, true}, {-5000, true}, {1.0e9f, false},
                 {1.0e30f, false}, {std::numeric_limits<float>::infinity(), false},
                 {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const auto& c : cases) {
        const timekeeping::Observation observation{c.year, 8, 27, 12, 40};
        const ephemeris::Sky sky = model.computeSky(observation);
        const ephemeris::MoonStates states = model.computeMoonStates(sky);
        if (c.finite) {
            EXPECT_TRUE(std::isfinite(sky.phobos.separation)) << c.year;
            EXPECT_TRUE(std::isfinite(sky.orientation.subEarthLongitude)) << c.year;
            EXPECT_GT(sky.mars.distance, 0.3f) << c.year;
        } else {
            // A sky without figures claims no transit, occultation or eclipse.
            EXPECT_FALSE(std::isfinite(sky.phobos.separation)) << c.year;
            EXPECT_EQ(states.phobos, ephemeris::MoonState{}) << c.year;
            EXPECT_EQ(states.deimos, ephemeris::MoonState{}) << c.year;
        }
    }
}

}  // namespace
}  // namespace vantrill::precise
