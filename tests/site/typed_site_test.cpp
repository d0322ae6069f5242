// Sites and zone names as people type them: the forms accepted, with the
// figures they give, and the refusals, each with what would be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "site/site.hpp"
#include "site/time_zone.hpp"
#include "site/zone_names.hpp"

namespace vantrill::site {
namespace {

// Each text must give the same three numbers whatever its notation; a height left out reads as 0.
TEST(TypedSite, TheFormsPeopleWrite) {
    struct Case {
        const char* text;
        double latitude, longitude, height;
    };
    constexpr double berlinLatitude = 52 + 31.0 / 60;
    constexpr double berlinLongitude = 13 + 24.0 / 60;
    const Case cases[] = {
        {"52.52,13.405,34", 52.52, 13.405, 34},
        {"52.52,13.405", 52.52, 13.405, 0},
        {"52.52, 13.405", 52.52, 13.405, 0},
        {"52.52 13.405 34", 52.52, 13.405, 34},
        {"52.52,13.405,34m", 52.52, 13.405, 34},
        {"52.52 13.405 34 m", 52.52, 13.405, 34},
        {"+52.52,+13.405,-20", 52.52, 13.405, -20},
        {"-33.87,151.21,50", -33.87, 151.21, 50},
        {"-33.87 -151.21", -33.87, -151.21, 0},
        {"52.5N 13.4E", 52.5, 13.4, 0},
        {"52.5n,13.4e", 52.5, 13.4, 0},
        {"N52.5 E13.4", 52.5, 13.4, 0},
        {"13.4E 52.5N", 52.5, 13.4, 0},
        {"33.87S 151.21E 50m", -33.87, 151.21, 50},
        {"19.82N 155.47W 4205 m", 19.82, -155.47, 4205},
        {"52\u00b031'N, 13\u00b024'E", berlinLatitude, berlinLongitude, 0},
        {"52\u00b0 31' N 13\u00b0 24' E 34m", berlinLatitude, berlinLongitude, 34},
        {"52\u00b031'12\"N 13\u00b024'E", berlinLatitude + 12.0 / 3600, berlinLongitude, 0},
        {"52\u00b031\u203212\u2033N 13\u00b024\u2032E", berlinLatitude + 12.0 / 3600, berlinLongitude, 0},
        {"52d31m12sN 13d24mE", berlinLatitude + 12.0 / 3600, berlinLongitude, 0},
        {"52\u00b031' 13\u00b024'", berlinLatitude, berlinLongitude, 0},
        {"33\u00b052'S 151\u00b012'E", -(33 + 52.0 / 60), 151.2, 0},
        {"52.52\u00b0, 13.405\u00b0", 52.52, 13.405, 0},
        {"90,180,10000", 90, 180, 10000},
    };
    for (const Case& c : cases) {
        const SiteReading reading = readSite(c.text);
        // ASSERT, because the lines below dereference the site; the reader's own message shows why
        // a text was refused.
        ASSERT_TRUE(reading.site) << c.text << ": " << reading.problem;
        // Degrees, minutes and seconds are summed from fractions that binary floating point can't
        // hold exactly, so the comparison leaves room for rounding.
        EXPECT_NEAR(reading.site->latitude, c.latitude, 1e-9) << c.text;
        EXPECT_NEAR(reading.site->longitude, c.longitude, 1e-9) << c.text;
        EXPECT_NEAR(reading.site->height, c.height, 1e-9) << c.text;
    }
}

TEST(TypedSite, RefusalsSayWhatWouldBeRead) {
    const std::string forms =
        "give the latitude and longitude in degrees and the height in metres if you like, as "
        "52.52,13.405,34 or \"52.52N 13.405E 34m\" or \"52\u00b031'N, 13\u00b024'E\"";
    // The problem is a std::string, not a pointer, because most cases build it by joining texts,
    // and a pointer into such a temporary would dangle once the array is made.
    struct Case {
        const char* text;
        std::string problem;
    };
    // A text whose form can't be read gets the general advice, one with a clearer slip gets its
    // own, and a readable value out of range is quoted as typed, so 91N keeps its letter. A sign
    // together with a letter is refused, as are 61 minutes or 75 seconds, and a height ahead of
    // the angles.
    const Case cases[] = {
        {"52.5", "'52.5' is not a site: " + forms},
        {"1,2,3,4", "'1,2,3,4' is not a site: " + forms},
        {"52.5X 13.4E", "'52.5X 13.4E' is not a site: " + forms},
        {"-52.5N 13.4E", "'-52.5N 13.4E' is not a site: " + forms},
        {"N52.5N 13.4E", "'N52.5N 13.4E' is not a site: " + forms},
        {"52\u00b061'N 13E", "'52\u00b061'N 13E' is not a site: " + forms},
        {"52\u00b031'75\"N 13E", "'52\u00b031'75\"N 13E' is not a site: " + forms},
        {"34m 52.5 13.4", "'34m 52.5 13.4' is not a site: " + forms},
        {"52.5,13.4,x", "'52.5,13.4,x' is not a site: " + forms},
        {"52.5N 13.4N", "'52.5N 13.4N' is not a site: give one latitude (N or S) and one longitude (E or W), as \"52.52N 13.405E\""},
        {"52.5N 13.4", "'52.5N 13.4' is not a site: give one latitude (N or S) and one longitude (E or W), as \"52.52N 13.405E\""},
        {"52.5,13.4,34N", "'52.5,13.4,34N' is not a site: the height is metres, as 34 or 34m"},
        {"91,0", "latitude 91 is outside -90..90 degrees"},
        {"91N 0E", "latitude 91N is outside -90..90 degrees"},
        {"0,181", "longitude 181 is outside -180..180 degrees"},
        {"0,0,20000", "height 20000 is outside -500..10000 metres"},
        {"0,0,-600m", "height -600m is outside -500..10000 metres"},
        {"", "'' is not a site: " + forms},
        {"inf,0", "'inf,0' is not a site: " + forms},
    };
    for (const Case& c : cases) {
        const SiteReading reading = readSite(c.text);
        EXPECT_FALSE(reading.site) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
}

TEST(TypedZone, NamesWithoutRegardToCaseAndTheNearestForATypo) {
    const std::vector<std::string> names = zoneNames(systemZoneinfoFolder);
    // A missing or nearly empty database fails here, before the searches below give misleading
    // results.
    ASSERT_GT(names.size(), 300u);
    // binary_search needs the names in ascending order, so this relies on zoneNames returning them
    // sorted.
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), "Europe/Berlin"));
    // The posix/ and right/ copies are not names of their own.
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "posix/Europe/Berlin"));
    // The exact name is set only where the typed text differs from a database name in nothing but
    // case, and it carries the database's spelling.
    struct Case {
        const char* typed;
        std::optional<std::string> exact;
        std::vector<std::string> nearest;
    };
    // The typos cover a dropped letter and swapped neighbours. A city alone finds its full name,
    // in lower case too, and a text near no zone must give an empty list, not the least bad match.
    const Case cases[] = {
        {"europe/berlin", "Europe/Berlin", {"Europe/Berlin"}},
        {"EUROPE/BERLIN", "Europe/Berlin", {"Europe/Berlin"}},
        {"pacific/honolulu", "Pacific/Honolulu", {"Pacific/Honolulu"}},
        {"Europe/Berln", std::nullopt, {"Europe/Berlin"}},
        {"Eurpoe/Berlin", std::nullopt, {"Europe/Berlin"}},
        {"America/New_Yrok", std::nullopt, {"America/New_York"}},
        {"Berlin", std::nullopt, {"Europe/Berlin"}},
        {"sydney", std::nullopt, {"Australia/Sydney"}},
        {"Mars/Olympus_Mons", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoneNameIgnoringCase(c.typed, names), c.exact) << c.typed;
        // Although 3 is passed, these cases expect one name or none, so the list must not be
        // padded with weaker matches.
        EXPECT_EQ(nearestZoneNames(c.typed, names, 3), c.nearest) << c.typed;
    }
}

}  // namespace
}  // namespace vantrill::site
