// The searches of the site's sky against Skyfield with JPL's DE405
// (tests/data/site/skyfield-events.txt): a rise and set hours apart, a
// grazing pass a quarter of an hour long between two of the search's
// samples, and a dark window of 78 s; and the one sky per instant that all
// searches of a night share.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "site/night.hpp"
#include "site/sky_events.hpp"
#include "site/sky_samples.hpp"

namespace vantrill::site {
namespace {

// "CASE EVENT UT_SECONDS" lines, keyed "CASE EVENT".
std::map<std::string, double> skyfieldEvents() {
    std::ifstream file(VANTRILL_TEST_DATA_DIR "/site/skyfield-events.txt");
    EXPECT_TRUE(file) << "skyfield-events.txt is missing";
    std::map<std::string, double> events;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name, event;
        double seconds = 0;
        fields >> name >> event >> seconds;
        events[name + " " + event] = seconds;
    }
    return events;
}

std::vector<SkyEvent> marsRisesAndSets(const Site& site, double from, double to) {
    std::vector<SkyEvent> found;
    for (const SkyEvent& event : findSkyEvents(site, from, to)) {
        if (event.kind == SkyEventKind::marsRise || event.kind == SkyEventKind::marsSet) {
            found.push_back(event);
        }
    }
    return found;
}

TEST(SkySearch, RisesAndSetsAgreeWithSkyfieldDownToAGrazingPass) {
    const std::map<std::string, double> reference = skyfieldEvents();
    struct Case {
        const char* name;
        Site site;
        double tolerance;  // seconds
    };
    // 2018-07-27, 06:00 to 14:00 UT, Mars at opposition 25.5 degrees south.
    // At a grazing pass Mars' altitude barely changes: eraPlan94's place,
    // a few arcseconds off, moves the events by up to a minute there.
    const Case cases[] = {
        {"fairbanks", {64.8378, -147.7164, 136}, 30},
        {"grazing", {65.03, -150.7164, 136}, 90},
    };
    const double from = 1532671200;  // 2018-07-27T06:00 UT
    const double to = from + 8 * 3600;
    for (const Case& c : cases) {
        const std::vector<SkyEvent> events = marsRisesAndSets(c.site, from, to);
        ASSERT_EQ(events.size(), 2u) << c.name;
        EXPECT_EQ(events[0].kind, SkyEventKind::marsRise) << c.name;
        EXPECT_EQ(events[1].kind, SkyEventKind::marsSet) << c.name;
        EXPECT_NEAR(events[0].utSeconds, reference.at(std::string(c.name) + " mars_rise"), c.tolerance)
            << c.name;
        EXPECT_NEAR(events[1].utSeconds, reference.at(std::string(c.name) + " mars_set"), c.tolerance)
            << c.name;
    }
}

TEST(SkySearch, AWindowOf78SecondsIsFound) {
    const std::map<std::string, double> reference = skyfieldEvents();
    // Mauna Kea, the evening of 2042-09-01: the Sun passes -12 degrees and
    // Mars sinks through 20 degrees 78 s later.
    const Site maunaKea{19.8207, -155.468, 4205};
    const Span evening{2293240000, 2293260000};
    const std::vector<Span> windows = darkWindows(maunaKea, evening, 20, -12);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NEAR(windows[0].from, reference.at("mauna_kea sun_minus_12_set"), 30);
    EXPECT_NEAR(windows[0].to, reference.at("mauna_kea mars_20_set"), 30);
    EXPECT_NEAR(windows[0].to - windows[0].from, 78, 10);
}

TEST(SkySearch, ANightSharesOneSkyPerInstant) {
    // Berlin, noon to noon of 2025-01-16: the night, its eleven events and
    // its window from one set of skies, far fewer than the 2,400 of a
    // search per function on a 5-minute grid.
    SkySamples samples(Site{52.52, 13.405, 34});
    const double from = 1737025583;
    const double to = from + 86400;
    const auto night = nightWithin(samples, from, to);
    ASSERT_TRUE(night);
    const std::size_t afterNight = samples.computed();
    EXPECT_EQ(findSkyEvents(samples, from, to).size(), 11u);
    const std::vector<Span> windows = darkWindows(samples, *night, 20, -12);
    ASSERT_EQ(windows.size(), 1u);
    // The Sun's samples of the night serve the events again.
    EXPECT_LT(samples.computed() - afterNight, 5 * afterNight);
    EXPECT_LT(samples.computed(), 250u);
    // A sky asked for again is the one kept.
    EXPECT_EQ(&samples.at(from), &samples.at(from));
}

}  // namespace
}  // namespace vantrill::site
