// vantrill-table's outputs at a site, through the command line as a user
// gives it: the rows' local time and the site's sky (against PyEphem's
// figures in tests/data/site), the disc's figures and the moons' states,
// and the elongations kept to the dark window unless --all is given.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "table/command_line.hpp"
#include "table_run.hpp"

namespace vantrill::table {

namespace {

std::string run(std::vector<std::string_view> arguments, const char* tz = "UTC") {
    return testing::runTable(arguments, tz);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

std::vector<std::map<std::string, std::string>> csvRecords(const std::string& text) {
    const std::vector<std::string> lines = split(text, '\n');
    const std::vector<std::string> header = split(lines.at(0), ',');
    std::vector<std::map<std::string, std::string>> records;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i], ',');
        std::map<std::string, std::string> record;
        for (std::size_t k = 0; k < header.size() && k < fields.size(); ++k) {
            record[header[k]] = fields[k];
        }
        records.push_back(record);
    }
    return records;
}

TEST(SiteOutput, RowsCarryTheLocalTimeAndTheSitesSky) {
    // PyEphem for Berlin (52.52 N, 13.405 E, 34 m), 2025-01-16 every three
    // hours UT from 00:00: Mars' observed altitude and azimuth, the Sun's.
    struct Reference {
        const char* local;
        double marsAltitude, marsAzimuth, sunAltitude;
    };
    const Reference references[] = {
        {"2025-01-16T01:00+01:00", 61.5821, 199.1638, -57.2876},
        {"2025-01-16T04:00+01:00", 40.7056, 258.3844, -36.9564},
        {"2025-01-16T07:00+01:00", 13.8621, 293.4684, -10.0613},
        {"2025-01-16T19:00+01:00", 26.2988, 82.1931, -22.9221},
        {"2025-01-16T22:00+01:00", 52.6768, 123.8338, -48.8112},
    };
    const auto records = csvRecords(run({"--site", "52.52,13.405,34", "--zone", "Europe/Berlin",
                                         "--from", "2025-01-16T01:00", "--to",
                                         "2025-01-16T22:00", "--step", "3h", "--format", "csv"}));
    for (const Reference& r : references) {
        bool found = false;
        for (const auto& record : records) {
            if (record.at("local") != r.local) {
                continue;
            }
            found = true;
            EXPECT_NEAR(std::stod(record.at("mars_altitude_deg")), r.marsAltitude, 0.1) << r.local;
            EXPECT_NEAR(std::stod(record.at("mars_azimuth_deg")), r.marsAzimuth, 0.1) << r.local;
            EXPECT_NEAR(std::stod(record.at("sun_altitude_deg")), r.sunAltitude, 0.1) << r.local;
            EXPECT_EQ(record.at("phobos_state").empty(), false);
            // Near the opposition the disc is almost full and 14.4" wide.
            EXPECT_NEAR(std::stod(record.at("mars_diameter_arcsec")), 14.45, 0.05);
            EXPECT_GT(std::stod(record.at("mars_illuminated_width_diam")), 0.99);
        }
        EXPECT_TRUE(found) << r.local;
    }
}

TEST(SiteOutput, TheStatesOfTheMoonsFollowThemAcrossTheDisc) {
    // 2003-08-01 (tests/ephemeris/moon_state_test.cpp): Phobos crosses in
    // front of the disc, behind it and through the shadow during the day.
    const auto records = csvRecords(run({"--from", "2003-08-01", "--step", "2m", "--format", "csv"}));
    std::map<std::string, int> states;
    for (const auto& record : records) {
        ++states[record.at("phobos_state")];
    }
    EXPECT_GT(states["transit"], 15);
    EXPECT_GT(states["occultation"] + states["occultation+eclipse"], 15);
    EXPECT_GT(states["eclipse"] + states["occultation+eclipse"], 15);
    EXPECT_GT(states["clear"], 500);
}

TEST(SiteOutput, ElongationsAreKeptToTheDarkWindowUnlessAll) {
    const std::vector<std::string_view> base = {"--site", "52.52,13.405,34", "--zone",
                                                "Europe/Berlin", "--from", "2025-01-16",
                                                "--to", "2025-01-22", "--elongations",
                                                "--format", "csv"};
    std::vector<std::string_view> all = base;
    all.push_back("--all");
    const auto visible = csvRecords(run(base));
    const auto every = csvRecords(run(all));
    // A week has about 55 elongations; in the dark hours with Mars above
    // 20 degrees, about half of them.
    EXPECT_GT(every.size(), 50u);
    EXPECT_LT(visible.size(), every.size() * 2 / 3);
    EXPECT_GT(visible.size(), every.size() / 4);
    for (const auto& record : visible) {
        EXPECT_GE(std::stod(record.at("mars_altitude_deg")), 19.95) << record.at("ut");
        EXPECT_LE(std::stod(record.at("sun_altitude_deg")), -11.95) << record.at("ut");
    }
}

TEST(SiteOutput, TheSvgChartAtASiteIsTheNightChart) {
    // The night's chart takes the precise sky by default, the range's the
    // classic model: both are asked for the classic one here.
    const std::string night = run({"--site", "52.52,13.405,34", "--zone", "Europe/Berlin",
                                   "--night", "2025-01-16", "--format", "svg", "--model", "classic"});
    const std::string range = run({"--site", "52.52,13.405,34", "--zone", "Europe/Berlin",
                                   "--from", "2025-01-16T15:00", "--to", "2025-01-17T09:00",
                                   "--format", "svg"});
    for (const std::string& chart : {night, range}) {
        EXPECT_TRUE(chart.starts_with("<svg ")) << chart.substr(0, 40);
        EXPECT_NE(chart.find("class=\"window\""), std::string::npos);
        EXPECT_NE(chart.find("class=\"altitude\""), std::string::npos);
        EXPECT_NE(chart.find("local time Europe/Berlin (CET)"), std::string::npos);
        // The four elongations in sight of the night plan, marked by their local minute.
        for (const char* minute : {">19:28<", ">20:17<", ">23:18<", ">03:07<"}) {
            EXPECT_NE(chart.find(minute), std::string::npos) << minute;
        }
        EXPECT_TRUE(chart.ends_with("</svg>\n"));
    }
}

// The numbers after each `attribute="` in the text, in order.
std::vector<double> attributeValues(const std::string& text, const std::string& attribute) {
    std::vector<double> values;
    const std::string key = attribute + "=\"";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        values.push_back(std::stod(text.substr(at + key.size())));
    }
    return values;
}

TEST(SiteOutput, ARangeOfDaysIsAPanelALocalDay) {
    // 2025-03-25 to the end of 2025-04-07 in Berlin: 14 local days, the
    // 30th 23 hours long (CET to CEST), seven to a row at 14 px an hour.
    const std::string chart = run({"--site", "52.52,13.405,34", "--zone", "Europe/Berlin", "--from",
                                   "2025-03-25", "--to", "2025-04-07", "--format", "svg"});
    EXPECT_TRUE(chart.starts_with("<svg ")) << chart.substr(0, 40);
    EXPECT_TRUE(chart.ends_with("</svg>\n"));
    std::vector<std::string> frames;
    for (std::size_t at = chart.find("<rect class=\"frame\" x=\""); at != std::string::npos;
         at = chart.find("<rect class=\"frame\" x=\"", at + 1)) {
        frames.push_back(chart.substr(at, chart.find("/>", at) - at));
    }
    // Each day has its frame and its altitude strip's frame.
    ASSERT_EQ(frames.size(), 28u);
    std::vector<double> dayHeights;
    for (std::size_t i = 1; i < frames.size(); i += 2) {
        dayHeights.push_back(attributeValues(frames[i], "height").at(0));
    }
    for (std::size_t day = 0; day < dayHeights.size(); ++day) {
        EXPECT_DOUBLE_EQ(dayHeights[day], day == 5 ? 23 * 14.0 : 24 * 14.0) << "day " << day;
    }
    for (const char* date : {">2025-03-25<", ">2025-03-30<", ">2025-04-07<"}) {
        EXPECT_NE(chart.find(date), std::string::npos) << date;
    }
    EXPECT_EQ(chart.find(">2025-04-08<"), std::string::npos);
    const double height = attributeValues(chart, "height").at(0);
    EXPECT_LT(height, 130 + 2 * (22 + 24 * 14 + 18) + 30 + 1.0);
    // The night of the 16th of January's four elongations in sight, in the
    // panels of their local dates.
    const std::string january = run({"--site", "52.52,13.405,34", "--zone", "Europe/Berlin", "--from",
                                     "2025-01-15", "--to", "2025-01-18", "--format", "svg"});
    for (const char* mark : {"Phobos 2025-01-16 19:28, Mars at", "Deimos 2025-01-16 20:17, Mars at",
                             "Phobos 2025-01-16 23:18, Mars at", "Phobos 2025-01-17 03:07, Mars at"}) {
        EXPECT_NE(january.find(mark), std::string::npos) << mark;
    }
    // A year, a leap year's too, is taken; a day more is refused before any work.
    const std::string_view year[] = {"--site", "52.52,13.405", "--from", "2024-01-01",
                                     "--to", "2024-12-31", "--format", "svg"};
    EXPECT_EQ(readCommandLine(year, night::SiteContext{"UTC", 0}).action, CommandLine::Action::run);
}

// Whether an svg's markup is well-formed as far as its texts go: every '<'
// opens a tag or closes one, every '&' opens one of xml's entities.
bool markupIsWellFormed(const std::string& svg) {
    for (std::size_t at = svg.find_first_of("<&"); at != std::string::npos; at = svg.find_first_of("<&", at + 1)) {
        if (svg[at] == '<' && !(at + 1 < svg.size() && (std::isalpha(static_cast<unsigned char>(svg[at + 1])) ||
                                                          svg[at + 1] == '/' || svg[at + 1] == '?'))) {
            return false;
        }
        if (svg[at] == '&') {
            const std::string_view rest = std::string_view(svg).substr(at);
            if (!rest.starts_with("&lt;") && !rest.starts_with("&gt;") && !rest.starts_with("&amp;") &&
                !rest.starts_with("&quot;") && !rest.starts_with("&apos;")) {
                return false;
            }
        }
    }
    return true;
}

TEST(SiteOutput, AZonesTextsAreTheSameInEveryFormatAndEscapedInEach) {
    const std::string replacement = "\xEF\xBF\xBD";
    // A POSIX rule's name in <...>: markup in the svg unless escaped.
    for (const std::vector<std::string_view>& range :
         {std::vector<std::string_view>{"--night", "2025-01-16"},
          std::vector<std::string_view>{"--from", "2025-01-16T18:00", "--to", "2025-01-17T06:00"},
          std::vector<std::string_view>{"--from", "2025-01-16", "--to", "2025-01-20"}}) {
        std::vector<std::string_view> arguments = {"--site", "35.7,51.4", "--format", "svg"};
        arguments.insert(arguments.end(), range.begin(), range.end());
        const std::string chart = run(arguments, "<+0330>-3:30");
        EXPECT_TRUE(markupIsWellFormed(chart)) << range[0];
        EXPECT_NE(chart.find("local time &lt;+0330&gt;-3:30"), std::string::npos) << range[0];
    }
    // A zone file whose abbreviation holds a control character, a stray
    // byte, a quote and markup, reached through a path with such bytes.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantrill-odd-zone-" + std::to_string(getpid())) / "zoneinfo";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Odd\x01\xffZone";
    std::filesystem::copy_file(std::string(VANTRILL_TEST_DATA_DIR) + "/zones/abbreviation_bytes", file);
    const std::string tz = ":" + file.string();
    const std::string name = "Odd" + replacement + replacement + "Zone";
    const std::string abbreviation = replacement + "A" + replacement + "B\"<&>\xC3\xA9";
    const std::string text = run({"--site", "52.5,13.4", "--night", "2025-07-01"}, tz.c_str());
    EXPECT_NE(text.find("Times local to " + name + " (" + abbreviation + ", +01:00 at noon)"), std::string::npos)
        << text.substr(0, 200);
    const std::string json = run({"--site", "52.5,13.4", "--night", "2025-07-01", "--format", "json"}, tz.c_str());
    EXPECT_NE(json.find("\"zone\":\"" + name + "\""), std::string::npos) << json.substr(0, 300);
    const std::string svg = run({"--site", "52.5,13.4", "--night", "2025-07-01", "--format", "svg"}, tz.c_str());
    EXPECT_TRUE(markupIsWellFormed(svg));
    EXPECT_NE(svg.find("local time " + name + " (" + replacement + "A" + replacement +
                       "B&quot;&lt;&amp;&gt;\xC3\xA9)"),
              std::string::npos);
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace vantrill::table
