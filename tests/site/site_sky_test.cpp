// The site's sky against PyEphem's (tests/data/site/make_site_sky.py):
// Mars' geometric altitude and azimuth within 45 arcseconds (the worst
// difference is 43", nearly all of it ERFA's approximate planetary theory),
// its observed altitude within 45" from 10 degrees up and 0.1 degree from 5
// (where the two refraction models part), the Sun's altitude within 2"
// (measured 0.85"), every rise, transit, set, sunset, sunrise
// and twilight end within a minute, and no event that PyEphem does not
// have, for sites from 78 S to 70 N on days with polar day and night and
// a Mars that does not rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "site/night.hpp"
#include "site/site_sky.hpp"
#include "site/sky_events.hpp"

namespace vantrill::site {
namespace {

struct ReferenceSky {
    double utSeconds;
    double marsAltitude;
    double marsAzimuth;
    double marsGeometricAltitude;
    double sunAltitude;
};

struct ReferenceEvent {
    std::string key;
    double utSeconds;
};

struct ReferenceCase {
    std::string name;
    Site site;
    double from = 0;
    double to = 0;
    std::vector<ReferenceSky> skies;
    std::vector<ReferenceEvent> events;
    std::vector<Span> windows;
};

std::vector<ReferenceCase> readCases() {
    std::ifstream in(VANTRILL_TEST_DATA_DIR "/site/site-sky.txt");
    std::vector<ReferenceCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "site") {
            ReferenceCase c;
            fields >> c.name >> c.site.latitude >> c.site.longitude >> c.site.height >> c.from >>
                c.to;
            cases.push_back(c);
        } else if (kind == "sky") {
            ReferenceSky sky{};
            fields >> sky.utSeconds >> sky.marsAltitude >> sky.marsAzimuth >> sky.marsGeometricAltitude >>
                sky.sunAltitude;
            cases.back().skies.push_back(sky);
        } else if (kind == "event") {
            ReferenceEvent event;
            fields >> event.key >> event.utSeconds;
            cases.back().events.push_back(event);
        } else if (kind == "window") {
            Span window{};
            fields >> window.from >> window.to;
            cases.back().windows.push_back(window);
        }
    }
    return cases;
}

std::string label(const ReferenceCase& c, double utSeconds) {
    return c.name + " at " + std::to_string(static_cast<long long>(utSeconds)) + " s";
}

constexpr double degreeTolerance = 0.1;
// Mars' light time moves it by up to some 20 arcseconds at these moments,
// the margin between the worst difference and this: dropped, it shows.
constexpr double marsTolerance = 45.0 / 3600;
constexpr double sunTolerance = 2.0 / 3600;
constexpr double refractionAltitude = 10;  // degrees: above it the refractions agree
constexpr double secondTolerance = 60;

double angleDifference(double a, double b) {
    return std::remainder(a - b, 360.0);
}

TEST(SiteSky, AltitudesAndAzimuthsAgreeWithPyEphem) {
    const std::vector<ReferenceCase> cases = readCases();
    ASSERT_EQ(cases.size(), 56u);
    int compared = 0;
    for (const ReferenceCase& c : cases) {
        for (const ReferenceSky& reference : c.skies) {
            const SiteSky sky = siteSkyAt(c.site, reference.utSeconds);
            SCOPED_TRACE(label(c, reference.utSeconds));
            EXPECT_NEAR(sky.sunAltitude, reference.sunAltitude, sunTolerance);
            EXPECT_NEAR(sky.marsGeometricAltitude, reference.marsGeometricAltitude, marsTolerance);
            // Near the horizon the two refraction models part (ERFA's is
            // held at its 3-degree value below it): compare above 5 degrees.
            if (reference.marsAltitude > 5) {
                EXPECT_NEAR(sky.marsAltitude, reference.marsAltitude,
                            reference.marsAltitude > refractionAltitude ? marsTolerance
                                                                        : degreeTolerance);
                EXPECT_NEAR(angleDifference(sky.marsAzimuth, reference.marsAzimuth), 0,
                            marsTolerance / std::cos(reference.marsAltitude * M_PI / 180));
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 150);
}

TEST(SiteSky, EventsAgreeWithPyEphemWithinAMinute) {
    int matched = 0;
    for (const ReferenceCase& c : readCases()) {
        SCOPED_TRACE(c.name + " from " + std::to_string(static_cast<long long>(c.from)));
        const std::vector<SkyEvent> events = findSkyEvents(c.site, c.from, c.to);
        std::multimap<std::string, double> found;
        for (const SkyEvent& event : events) {
            found.emplace(std::string(skyEventKey(event.kind)), event.utSeconds);
        }
        // An event within a minute of the span's ends may fall on either
        // side of it in the other program.
        const auto nearEnd = [&c](double t) {
            return t - c.from < secondTolerance || c.to - t < secondTolerance;
        };
        for (const ReferenceEvent& reference : c.events) {
            const auto [first, last] = found.equal_range(reference.key);
            bool near = false;
            for (auto it = first; it != last; ++it) {
                near = near || std::fabs(it->second - reference.utSeconds) <= secondTolerance;
            }
            EXPECT_TRUE(near || nearEnd(reference.utSeconds))
                << reference.key << " at " << reference.utSeconds << " not found";
            matched += near;
        }
        for (const auto& [key, t] : found) {
            bool near = false;
            for (const ReferenceEvent& reference : c.events) {
                near = near || (reference.key == key &&
                                std::fabs(reference.utSeconds - t) <= secondTolerance);
            }
            EXPECT_TRUE(near || nearEnd(t)) << key << " at " << t << " is not PyEphem's";
        }
    }
    EXPECT_GT(matched, 400);
}

// The dark windows (Sun below -12 degrees, Mars above 20) of every case,
// against PyEphem's sampled minute by minute: the same number, each end
// within a minute and a half.
TEST(SiteSky, DarkWindowsAgreeWithPyEphem) {
    int compared = 0;
    for (const ReferenceCase& c : readCases()) {
        SCOPED_TRACE(c.name + " from " + std::to_string(static_cast<long long>(c.from)));
        const std::vector<Span> windows = darkWindows(c.site, Span{c.from, c.to}, 20, -12);
        ASSERT_EQ(windows.size(), c.windows.size());
        for (std::size_t i = 0; i < windows.size(); ++i) {
            EXPECT_NEAR(windows[i].from, c.windows[i].from, 90);
            EXPECT_NEAR(windows[i].to, c.windows[i].to, 90);
            ++compared;
        }
    }
    EXPECT_GT(compared, 40);
}

// The night of each case runs from one of PyEphem's sunsets (or the
// span's start) to one of its sunrises (or the span's end); with neither,
// it is the whole span in the polar night and absent in the polar day.
TEST(SiteSky, NightsRunFromSunsetToSunrise) {
    int polarDays = 0, polarNights = 0, nights = 0;
    for (const ReferenceCase& c : readCases()) {
        SCOPED_TRACE(c.name + " from " + std::to_string(static_cast<long long>(c.from)));
        const std::optional<Span> night = nightWithin(c.site, c.from, c.to);
        const auto atEvent = [&c](double t, const char* key, double spanEnd) {
            bool found = std::fabs(t - spanEnd) < 1;
            for (const ReferenceEvent& e : c.events) {
                found = found || (e.key == key && std::fabs(e.utSeconds - t) <= secondTolerance);
            }
            return found;
        };
        const bool sunCrosses = std::any_of(c.events.begin(), c.events.end(), [](const auto& e) {
            return e.key == "sunset" || e.key == "sunrise";
        });
        if (!sunCrosses) {
            const bool sunUp = c.skies.front().sunAltitude > EventAltitudes::sunriseSunset;
            EXPECT_EQ(night.has_value(), !sunUp);
            if (night) {
                EXPECT_EQ(night->from, c.from);
                EXPECT_EQ(night->to, c.to);
            }
            sunUp ? ++polarDays : ++polarNights;
            continue;
        }
        ASSERT_TRUE(night);
        EXPECT_TRUE(atEvent(night->from, "sunset", c.from));
        EXPECT_TRUE(atEvent(night->to, "sunrise", c.to));
        ++nights;
    }
    EXPECT_GE(polarDays, 2);
    EXPECT_GE(polarNights, 1);
    EXPECT_GT(nights, 40);
}

TEST(SiteSky, PolarDayAndNightAndAMarsThatDoesNotRiseHaveNoSuchEvents) {
    struct Case {
        const char* name;
        double from;
        const char* absent;
    };
    const Case cases[] = {
        {"Tromso", 1529539200, "sunset"},      // 2018-06-21: midnight sun
        {"Tromso", 1529539200, "mars_rise"},   // Mars at -26 degrees stays down
        {"Tromso", 1797811200, "sunrise"},     // 2026-12-21: polar night
        {"McMurdo", 1797811200, "sunset"},     // the southern polar day
    };
    const std::vector<ReferenceCase> reference = readCases();
    for (const Case& expected : cases) {
        const auto c = std::find_if(reference.begin(), reference.end(), [&](const ReferenceCase& r) {
            return r.name == expected.name && r.from == expected.from;
        });
        ASSERT_NE(c, reference.end());
        for (const SkyEvent& event : findSkyEvents(c->site, c->from, c->to)) {
            EXPECT_NE(skyEventKey(event.kind), expected.absent) << expected.name;
        }
        for (const ReferenceEvent& event : c->events) {
            EXPECT_NE(event.key, expected.absent) << "the reference has one";
        }
    }
}

}  // namespace
}  // namespace vantrill::site
