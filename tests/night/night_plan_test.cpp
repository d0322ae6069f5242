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
#include "tools/ut_text.hpp"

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
    // The site's noon to noon by its longitude: 13.405 degrees east is
    // 53 min 37 s ahead of UT, whatever the zone.
    EXPECT_EQ(plan.searched.from, double(timekeeping::secondsOf({2025, 1, 16, 11, 6, 23})));
    EXPECT_EQ(plan.searched.to, double(timekeeping::secondsOf({2025, 1, 17, 11, 6, 23})));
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
    // The site's noon to noon is a solar day, whatever the clocks do.
    EXPECT_EQ(plan.searched.to - plan.searched.from, 24 * 3600);
    std::ostringstream csv;
    writeNightPlan(plan, request, moments::OutputFormat::csv, csv);
    const std::string text = csv.str();
    const std::size_t sunset = text.find("\nsunset,,2026-03-28T");
    const std::size_t sunrise = text.find("\nsunrise,,2026-03-29T");
    ASSERT_NE(sunset, std::string::npos);
    ASSERT_NE(sunrise, std::string::npos);
    // csv gives the second: "2026-03-28T18:31:04+01:00".
    EXPECT_EQ(text.substr(sunset + 28, 6), "+01:00");
    EXPECT_EQ(text.substr(sunrise + 29, 6), "+02:00");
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

std::string planText(const SiteRequest& request) {
    std::ostringstream text;
    writeNightPlan(planNight(ephemeris::classicSkyModel(), request, moments::ElongationKind::separation), request,
                   moments::OutputFormat::text, text);
    return text.str();
}

TEST(NightPlan, TheNightIsTheSitesWhateverTheZone) {
    // Sydney's night of 2027-02-19 shown in UTC: the same events and the
    // same dark window (6 h 57 min) as in Australia/Sydney, not a noon to
    // noon of UTC that starts at 11 pm and cuts the window to 5 h 44.
    const NightPlan inUtc = planNight(ephemeris::classicSkyModel(), requestFor(-33.87, 151.21, 50, "UTC", {2027, 2, 19}),
                                      moments::ElongationKind::separation);
    const NightPlan inSydney = planNight(ephemeris::classicSkyModel(),
        requestFor(-33.87, 151.21, 50, "Australia/Sydney", {2027, 2, 19}), moments::ElongationKind::separation);
    EXPECT_EQ(inUtc.searched.from, inSydney.searched.from);
    // And as the command line reads it on a UTC machine with no --zone.
    SiteOptionTexts texts;
    texts.site = "-33.87,151.21,50";
    texts.night = "2027-02-19";
    const SiteRequestReading noZone = readSiteRequest(texts, SiteContext{"UTC", 0});
    ASSERT_TRUE(noZone.request) << noZone.problem;
    EXPECT_TRUE(noZone.request->offsetsShown);
    const NightPlan onUtcMachine =
        planNight(ephemeris::classicSkyModel(), *noZone.request, moments::ElongationKind::separation);
    ASSERT_EQ(onUtcMachine.windows.size(), inSydney.windows.size());
    EXPECT_EQ(onUtcMachine.windows[0].from, inSydney.windows[0].from);
    EXPECT_EQ(onUtcMachine.windows[0].to, inSydney.windows[0].to);
    ASSERT_EQ(inUtc.events.size(), inSydney.events.size());
    for (std::size_t i = 0; i < inUtc.events.size(); ++i) {
        EXPECT_EQ(inUtc.events[i].kind, inSydney.events[i].kind);
        EXPECT_EQ(inUtc.events[i].utSeconds, inSydney.events[i].utSeconds);
    }
    // The evening's sunset comes first, the morning's sunrise last.
    EXPECT_EQ(inUtc.events.front().kind, site::SkyEventKind::sunset);
    ASSERT_EQ(inUtc.windows.size(), 1u);
    EXPECT_NEAR(inUtc.windows[0].to - inUtc.windows[0].from, (6 * 60 + 57) * 60, 60);
    // The dark window opens on the evening of the 19th in Sydney.
    EXPECT_NE(planText(requestFor(-33.87, 151.21, 50, "Australia/Sydney", {2027, 2, 19}))
                  .find("  2027-02-19 21:47 to 2027-02-20 04:44 local"),
              std::string::npos);
}

TEST(NightPlan, TimesAfterTheClocksGoBackCarryTheirOffset) {
    // Berlin, 2026-10-24 to 25: CEST (+02:00) until 03:00, then CET. The
    // dark window opens at 02:44 CEST and the elongation comes at 02:24
    // CET, forty minutes later: only the offset tells them apart.
    const std::string text = planText(requestFor(52.52, 13.405, 34, "Europe/Berlin", {2026, 10, 24}));
    EXPECT_NE(text.find("2026-10-25 02:44 to 2026-10-25 05:34+01:00 local"), std::string::npos) << text;
    EXPECT_NE(text.find("Phobos  2026-10-25 02:24+01:00  2026-10-25T01:24"), std::string::npos) << text;
    EXPECT_NE(text.find("sunset              2026-10-24 17:52        "), std::string::npos) << text;
    // A night without a change keeps the plain times.
    const std::string plain = planText(requestFor(52.52, 13.405, 34, "Europe/Berlin", {2025, 1, 16}));
    EXPECT_EQ(plain.find("+01:00  "), std::string::npos);
    EXPECT_NE(plain.find("sunset              2025-01-16 16:24  2025-01-16T15:24"), std::string::npos);
    // With every time to carry its offset (a zone far from the site's).
    SiteRequest far = requestFor(-33.87, 151.21, 50, "UTC", {2027, 2, 19});
    far.offsetsShown = true;
    EXPECT_NE(planText(far).find("sunset              2027-02-19 08:44+00:00  2027-02-19T08:44"),
              std::string::npos);
}

TEST(NightPlan, EmptyAnswersGiveTheirReasonAndItsFigure) {
    struct Case {
        const char* name;
        SiteRequest request;
        const char* reason;
    };
    SiteRequest lowLimit = requestFor(52.52, 13.405, 34, "Europe/Berlin", {2018, 7, 27});
    lowLimit.minAltitude = 10;
    const Case cases[] = {
        // Mars at 1 degree from the Sun (the conjunction of 2026-01-09).
        {"conjunction", requestFor(52.52, 13.405, 34, "Europe/Berlin", {2026, 1, 9}),
         "  none this night: Mars stands 1.0 deg from the Sun (near conjunction), nearer than the "
         "32.0 deg that Mars above --min-altitude 20.0 deg and the Sun below --sun-below -12.0 deg need\n"},
        // At 89.99 N on 1 June the Sun circles 22 degrees up.
        {"polar day", requestFor(89.99, 0, 0, "UTC", {2025, 6, 1}),
         "  none this night: the Sun stays up (the polar day): its lowest altitude is 22.1 deg at "
         "2025-06-01 12:00, above the horizon's -0.8 deg\n"},
        {"white night", requestFor(60.17, 24.94, 10, "Europe/Helsinki", {2025, 6, 20}),
         "  none this night: the Sun never sinks below --sun-below -12.0 deg (a white night): its "
         "lowest altitude is -6.4 deg at 2025-06-21 01:22\n"},
        // Mars 25 degrees south in a Berlin summer night.
        {"Mars low", requestFor(52.52, 13.405, 34, "Europe/Berlin", {2018, 7, 27}),
         "  none this night: Mars' highest altitude while the Sun is below -12.0 deg is 12.0 deg at "
         "2018-07-28 01:16, under --min-altitude 20.0 deg\n"},
        // Deimos stays 2 to 3 diameters out, but its elongations fall
        // outside the window.
        {"Deimos without elongation", requestFor(52.52, 13.405, 34, "Europe/Berlin", {2026, 10, 24}),
         "  Deimos: no elongation in sight: no greatest elongation falls in the dark window; "
         "farthest from the limb at 2026-10-25 05:34+01:00 local, 18.2\" (2.9 diameters)\n"},
        {"no elongation at all", lowLimit,
         "  Phobos: no elongation in sight: no greatest elongation falls in the dark window; "
         "farthest from the limb at 2018-07-27 23:55 local, 20.0\" (0.8 diameters)\n"},
    };
    for (const Case& c : cases) {
        const std::string text = planText(c.request);
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << "\n" << text;
    }
}

TEST(NightPlan, JsonSaysWhyAPartIsEmpty) {
    const auto json = [](const SiteRequest& request) {
        std::ostringstream out;
        writeNightPlan(planNight(ephemeris::classicSkyModel(), request, moments::ElongationKind::separation),
                       request, moments::OutputFormat::json, out);
        return out.str();
    };
    EXPECT_NE(json(requestFor(52.52, 13.405, 34, "Europe/Berlin", {2026, 1, 9}))
                  .find("\"why_empty\":{\"dark_window\":\"Mars stands 1.0 deg from the Sun (near conjunction)"),
              std::string::npos);
    const std::string deimos = json(requestFor(52.52, 13.405, 34, "Europe/Berlin", {2026, 10, 24}));
    EXPECT_NE(deimos.find("\"why_empty\":{\"dark_window\":null,\"phobos\":null,\"deimos\":\"no greatest "
                          "elongation falls in the dark window; farthest from the limb at 2026-10-25 05:34+01:00"),
              std::string::npos)
        << deimos;
    EXPECT_NE(json(requestFor(52.52, 13.405, 34, "Europe/Berlin", {2025, 1, 16}))
                  .find("\"why_empty\":{\"dark_window\":null,\"phobos\":null,\"deimos\":null}}\n"),
              std::string::npos);
}

TEST(NightPlan, AShortWindowIsFound) {
    // Mauna Kea, 2042-09-01: Mars sinks through 20 degrees 78 s after the
    // Sun passes -12 (Skyfield with DE405, tests/data/site/skyfield-events.txt).
    const NightPlan plan = planNight(ephemeris::classicSkyModel(),
        requestFor(19.8207, -155.468, 4205, "Pacific/Honolulu", {2042, 9, 1}), moments::ElongationKind::separation);
    ASSERT_EQ(plan.windows.size(), 1u);
    EXPECT_NEAR(plan.windows[0].to - plan.windows[0].from, 78, 10);
}

// No greatest elongation is eclipsed (at one the moon stands far out to
// the side, and Mars' shadow points away from the Earth within some 47
// degrees), so the choice of the best moment is tried on moments where a
// moon is: Deimos in Mars' shadow, clear of the disc, at 2022-12-08T05:45 UT.
moments::Elongation deimosAt(const char* text) {
    moments::Elongation elongation;
    elongation.moon = moments::Moon::deimos;
    computeMomentPositions(ephemeris::classicSkyModel(), testing::utMomentOf(text),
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
