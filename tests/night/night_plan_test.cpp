// The night plan: its night, dark window and elongations for sites where
// PyEphem's figures (tests/data/site) give the sunset and twilight, the
// polar day, a Mars that does not rise, a night across the change to
// summer time, and the best moment near Mars' culmination.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "night/night_plan.hpp"
#include "time/civil_time.hpp"
#include "site/site_sky.hpp"

namespace vantrill::night {
namespace {

SiteRequest requestFor(double latitude, double longitude, double height, const char* zone,
                       timekeeping::CivilTime night) {
    SiteRequest request;
    request.site = site::Site{latitude, longitude, height};
    request.zone = *site::readZone(zone, site::systemZoneinfoFolder).zone;
    request.night = night;
    return request;
}

const site::SkyEvent* eventOf(const NightPlan& plan, site::SkyEventKind kind) {
    for (const site::SkyEvent& event : plan.events) {
        if (event.kind == kind) {
            return &event;
        }
    }
    return nullptr;
}

TEST(NightPlan, BerlinAtTheOppositionOf2025) {
    const SiteRequest request = requestFor(52.52, 13.405, 34, "Europe/Berlin", {2025, 1, 16});
    const NightPlan plan = planNight(ephemeris::classicSkyModel(), request, moments::ElongationKind::separation);
    ASSERT_TRUE(plan.night);
    // PyEphem (tests/data/site/site-sky.txt, Berlin from 1736985600):
    // sunset at 1737041046 s UT; Mars, risen at sunset, passes 20 degrees
    // after the nautical dusk and opens the window at 1737047880 s.
    EXPECT_NEAR(plan.night->from, 1737041046.0, 60);
    ASSERT_EQ(plan.windows.size(), 1u);
    EXPECT_NEAR(plan.windows[0].from, 1737047880.0, 90);
    // Local noon to noon in CET.
    EXPECT_EQ(plan.searched.from, double(timekeeping::secondsOf({2025, 1, 16, 11, 0, 0})));
    EXPECT_EQ(plan.searched.to, double(timekeeping::secondsOf({2025, 1, 17, 11, 0, 0})));
    // Phobos' elongations come every 3.8 hours, Deimos' every 15: in a
    // window of 13 hours, three or four and one or two.
    int phobos = 0, deimos = 0;
    for (const SeenElongation& seen : plan.elongations) {
        const double t = double(seen.elongation.positions.moment.seconds);
        EXPECT_GE(t, plan.windows[0].from - 60);
        EXPECT_LE(t, plan.windows[0].to);
        EXPECT_GE(seen.marsAltitude, request.minAltitude - 0.05);
        EXPECT_LE(seen.sunAltitude, request.sunBelow + 0.05);
        (seen.elongation.moon == moments::Moon::phobos ? phobos : deimos) += 1;
    }
    EXPECT_GE(phobos, 3);
    EXPECT_LE(phobos, 4);
    EXPECT_GE(deimos, 1);
    EXPECT_LE(deimos, 2);
    // The best moment of Phobos is its elongation nearest Mars' culmination.
    const site::SkyEvent* transit = eventOf(plan, site::SkyEventKind::marsTransit);
    ASSERT_NE(transit, nullptr);
    ASSERT_TRUE(plan.best[0]);
    const double best = double(plan.elongations[*plan.best[0]].elongation.positions.moment.seconds);
    for (const SeenElongation& seen : plan.elongations) {
        if (seen.elongation.moon == moments::Moon::phobos && isVisible(seen.state)) {
            EXPECT_LE(std::fabs(best - transit->utSeconds),
                      std::fabs(double(seen.elongation.positions.moment.seconds) - transit->utSeconds) + 1800);
        }
    }
}

TEST(NightPlan, PolarDayAndAMarsThatDoesNotRise) {
    const NightPlan polarDay = planNight(ephemeris::classicSkyModel(),
        requestFor(69.6496, 18.956, 100, "Europe/Oslo", {2026, 6, 21}), moments::ElongationKind::separation);
    EXPECT_FALSE(polarDay.night);
    EXPECT_TRUE(polarDay.windows.empty());
    EXPECT_TRUE(polarDay.elongations.empty());
    std::ostringstream text;
    const SiteRequest request = requestFor(69.6496, 18.956, 100, "Europe/Oslo", {2026, 6, 21});
    writeNightPlan(polarDay, request, moments::OutputFormat::text, text);
    EXPECT_NE(text.str().find("No night: the Sun stays up"), std::string::npos);
    const NightPlan noMars = planNight(ephemeris::classicSkyModel(),
        requestFor(69.6496, 18.956, 100, "Europe/Oslo", {2018, 8, 27}), moments::ElongationKind::separation);
    ASSERT_TRUE(noMars.night);
    EXPECT_TRUE(noMars.windows.empty());
    EXPECT_EQ(eventOf(noMars, site::SkyEventKind::marsRise), nullptr);
}

TEST(NightPlan, ANightAcrossTheChangeToSummerTime) {
    // 2026-03-28 to 29 in Berlin: the clocks go from 02:00 CET to 03:00 CEST.
    const SiteRequest request = requestFor(52.52, 13.405, 34, "Europe/Berlin", {2026, 3, 28});
    const NightPlan plan = planNight(ephemeris::classicSkyModel(), request, moments::ElongationKind::separation);
    ASSERT_TRUE(plan.night);
    // Noon to noon is 23 hours.
    EXPECT_EQ(plan.searched.to - plan.searched.from, 23 * 3600);
    std::ostringstream csv;
    writeNightPlan(plan, request, moments::OutputFormat::csv, csv);
    const std::string text = csv.str();
    const std::size_t sunset = text.find("\nsunset,,2026-03-28T");
    const std::size_t sunrise = text.find("\nsunrise,,2026-03-29T");
    ASSERT_NE(sunset, std::string::npos);
    ASSERT_NE(sunrise, std::string::npos);
    EXPECT_EQ(text.substr(sunset + 25, 6), "+01:00");
    EXPECT_EQ(text.substr(sunrise + 26, 6), "+02:00");
}

TEST(NightPlan, JsonHoldsTheWholePlan) {
    const SiteRequest request = requestFor(-21.1394, -175.2049, 5, "Pacific/Tongatapu", {2025, 1, 16});
    const NightPlan plan = planNight(ephemeris::classicSkyModel(), request, moments::ElongationKind::separation);
    std::ostringstream json;
    writeNightPlan(plan, request, moments::OutputFormat::json, json);
    const std::string text = json.str();
    for (const char* key : {"\"night_of\":\"2025-01-16\"", "\"zone\":\"Pacific/Tongatapu\"",
                            "\"dark_windows\":[", "\"elongations\":[", "\"best\":{\"phobos\":",
                            "\"mars_altitude_deg\":", "+13:00"}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(text.back(), '\n');
}

// No greatest elongation is eclipsed (at one the moon stands far out to
// the side, and Mars' shadow points away from the Earth within some 47
// degrees), so the choice of the best moment is tried on moments where a
// moon is: Deimos in Mars' shadow, clear of the disc, at 2022-12-08T05:45 UT.
moments::Elongation deimosAt(const char* text) {
    moments::Elongation elongation;
    elongation.moon = moments::Moon::deimos;
    computeMomentPositions(ephemeris::classicSkyModel(), *moments::readUtMoment(text).moment,
                           elongation.positions);
    return elongation;
}

TEST(NightPlan, TheBestMomentIsNeverAnEclipsedOrHiddenMoon) {
    const site::Site denver{39.74, -104.99, 1609};
    SeenElongation eclipsed = seenElongation(deimosAt("2022-12-08T05:45"), denver);
    ASSERT_TRUE(eclipsed.state.eclipse);
    ASSERT_FALSE(eclipsed.state.occultation);
    SeenElongation hidden = seenElongation(deimosAt("2022-12-08T10:00"), denver);
    hidden.state.occultation = true;
    SeenElongation clear = seenElongation(deimosAt("2022-12-08T02:00"), denver);
    ASSERT_FALSE(clear.state.eclipse || clear.state.occultation || clear.state.transit);
    // The hidden and eclipsed moons score higher: far from the limb, Mars high.
    eclipsed.limbDistance = hidden.limbDistance = 50;
    eclipsed.marsAltitude = hidden.marsAltitude = 60;
    clear.limbDistance = 10;
    clear.marsAltitude = 30;
    struct Case {
        const char* name;
        std::vector<SeenElongation> elongations;
        std::optional<std::size_t> best;
    };
    const Case cases[] = {
        {"eclipsed before clear", {eclipsed, clear}, 1},
        {"clear before eclipsed", {clear, eclipsed}, 0},
        {"hidden before clear", {hidden, clear}, 1},
        {"only eclipsed", {eclipsed}, std::nullopt},
        {"eclipsed and hidden", {hidden, eclipsed}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto best = bestMoments(c.elongations);
        EXPECT_EQ(best[static_cast<std::size_t>(moments::Moon::deimos)], c.best) << c.name;
        EXPECT_FALSE(best[static_cast<std::size_t>(moments::Moon::phobos)]) << c.name;
    }
}

}  // namespace
}  // namespace vantrill::night
