/*
 * Writes tables, elongation lists and charts into strings and reads them back with small csv, json
 * and svg readers, so what is checked is the text a user gets. Expected figures come from
 * computeSky, called apart from the table, and from a few frozen whole degrees; the list formats
 * are also held against each other. Charts are checked by geometry: curve points, elongation dots
 * and label boxes are taken out of the svg and compared in pixels. The readers know just the
 * shapes of text met here, so a change to the order of an element's attributes has to be followed
 * in them. The fixture holds no data, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/sky.hpp"
#include "ephemeris/body_constants.hpp"
#include "json_value.hpp"
#include "table/tracker_chart.hpp"
#include "table/write_table.hpp"
#include "figures/panel_figures.hpp"
#include "tools/ut_text.hpp"

namespace vantrill::table {

namespace {

using testing::JsonValue;
using testing::parseJson;

// The newline that ends the text adds no empty line: "a\nb\n" gives two lines. The size checks
// below count on that.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Splits at every comma and knows nothing of quoted fields, so it suits lines whose values hold no
// comma. An empty last field is dropped, which the comparison with the header's size would show.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// Reads straight into a single, without rounding to a double on the way, so a decimal with enough
// digits gives back the very value the record held and can be compared for equality. Text that is
// no number leaves 0.
float singleOf(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The search goes on one character after each hit, so matches that overlap are counted too.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

class TableOutputTest : public ::testing::Test {
protected:
    // Every format goes through the one entry point, so what a test gets is decided by its request
    // alone.
    std::string write(TableRequest request) const {
        std::ostringstream out;
        writeRequested(request, out);
        return out.str();
    }

    // What isn't set here, such as the site, the model and the kind of elongation, keeps
    // TableRequest's default; a test that needs another value sets it on the request it gets back.
    TableRequest request(const char* from, const char* to, std::int64_t step, moments::OutputFormat format,
                         bool elongations = false) const {
        TableRequest r;
        r.from = vantrill::testing::utMomentOf(from);
        r.to = vantrill::testing::utMomentOf(to);
        r.stepSeconds = step;
        r.format = format;
        r.elongations = elongations;
        return r;
    }

    // The view's own computation of the moment, apart from the table's.
    using ViewRecords = ephemeris::Sky;

    // The parts of the date are singles and the minute may have a fraction: 1.5 stands for one
    // minute and thirty seconds.
    ViewRecords compute(float year, float month, float day, float hour, float minute) const {
        return ephemeris::computeSky({year, month, day, hour, minute});
    }
};

// The fields of a csv line by the names in its header.
std::map<std::string, std::string> byName(const std::vector<std::string>& header,
                                          const std::vector<std::string>& fields) {
    // Stops at the shorter of the two lists, so callers check the sizes first where it matters.
    // Looking up a name that isn't there with [] gives an empty text, on which std::stod throws,
    // so a renamed column fails the test instead of passing as 0.
    std::map<std::string, std::string> named;
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
        named[header[i]] = fields[i];
    }
    return named;
}

// Two minutes at 30 seconds make five rows, since both ends are included. Rounded columns are
// compared with the panel's rounding or within half a step; the record columns must match the
// computed singles exactly.
TEST_F(TableOutputTest, CsvCarriesThePanelFiguresAndTheExactRecordsOfEveryStep) {
    const std::vector<std::string> lines =
        linesOf(write(request("1988-09-22T03:00", "1988-09-22T03:02", 30, moments::OutputFormat::csv)));
    ASSERT_EQ(lines.size(), 1u + 5u);
    const std::vector<std::string> header = fieldsOf(lines[0]);
    ASSERT_EQ(header.size(), 27u + 8u);  // the panel's, then Mars' disc and the moons' states
    // The panel's whole degrees of Phobos, frozen: it crosses 238.5 between
    // 03:01:00 and 03:01:30.
    const double phobosDegrees[] = {239, 239, 239, 238, 238};
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = fieldsOf(lines[row]);
        ASSERT_EQ(fields.size(), header.size()) << lines[row];
        std::map<std::string, std::string> f = byName(header, fields);
        // Row 4 gives 1.5 minutes and the text 03:01:30, as 3 / 2 is 1 and 3 is odd. Halves are
        // exact in a single, so no rounding of the minute gets into the equalities below.
        const float minute = static_cast<float>((row - 1) * 0.5);
        const ViewRecords v = compute(1988, 9, 22, 3, minute);
        EXPECT_EQ(f["ut"], "1988-09-22T03:0" + std::to_string((row - 1) / 2) +
                               ((row - 1) % 2 == 0 ? ":00" : ":30"));
        EXPECT_EQ(std::stod(f["phobos_position_angle_deg"]), phobosDegrees[row - 1]);
        EXPECT_EQ(std::stof(f["phobos_separation_arcsec"]),
                  figures::separationWholeArcseconds(v.phobos.separation));
        const float phobosLimb = figures::limbDistanceInDiameters(v.phobos.separation, v.mars.distance);
        // 0.05 is half a step of a figure with one decimal. The unrounded column after it has no
        // such allowance and must give back the same single.
        EXPECT_NEAR(std::stod(f["phobos_limb_distance_diam"]), phobosLimb, 0.05);
        EXPECT_EQ(singleOf(f["phobos_limb_distance_unrounded_diam"]), phobosLimb);
        EXPECT_EQ(singleOf(f["deimos_limb_distance_unrounded_diam"]),
                  figures::limbDistanceInDiameters(v.deimos.separation, v.mars.distance));
        EXPECT_EQ(std::stod(f["deimos_position_angle_deg"]), 272);
        EXPECT_EQ(std::stof(f["deimos_separation_arcsec"]),
                  figures::separationWholeArcseconds(v.deimos.separation));
        EXPECT_NEAR(std::stod(f["pole_position_angle_deg"]), v.orientation.polePositionAngle, 0.05);
        EXPECT_NEAR(std::stod(f["sub_earth_latitude_deg"]),
                    v.orientation.subEarthLatitude * 180 / 3.14159265358979, 0.05);
        // No tolerance from here on: each record must be written with enough digits to be read
        // back as the same single. The units are the records' own, so the position angle is in
        // radians here and in degrees in the panel's column.
        EXPECT_EQ(singleOf(f["record_phobos_position_angle_rad"]), v.phobos.positionAngle);
        EXPECT_EQ(singleOf(f["record_phobos_separation_arcsec"]), v.phobos.separation);
        EXPECT_EQ(singleOf(f["record_phobos_magnitude_mag"]), v.phobos.magnitude);
        EXPECT_EQ(singleOf(f["record_deimos_position_angle_rad"]), v.deimos.positionAngle);
        EXPECT_EQ(singleOf(f["record_deimos_separation_arcsec"]), v.deimos.separation);
        EXPECT_EQ(singleOf(f["record_deimos_magnitude_mag"]), v.deimos.magnitude);
        EXPECT_EQ(singleOf(f["record_sub_earth_longitude_deg"]), v.orientation.subEarthLongitude);
        EXPECT_EQ(singleOf(f["record_sub_earth_latitude_rad"]), v.orientation.subEarthLatitude);
        EXPECT_EQ(singleOf(f["record_pole_position_angle_deg"]), v.orientation.polePositionAngle);
        EXPECT_EQ(singleOf(f["record_pole_limb_distance_arcsec"]), v.orientation.poleLimbDistance);
        EXPECT_EQ(singleOf(f["record_distance_au"]), v.mars.distance);
    }
}

// Runs over both the table and the elongation list, as each has its own columns.
TEST_F(TableOutputTest, EveryNumberHasAUnitInItsNameAndCsvAndJsonNameAlike) {
    const std::vector<std::string> units = {"_deg", "_rad", "_arcsec", "_au", "_diam", "_mag"};
    // A name counts as having a unit by its ending alone. The rule is checked both ways: a json
    // number needs such an ending, and a text such as phobos_state or ut must not have one.
    const auto hasUnit = [&](const std::string& name) {
        return std::any_of(units.begin(), units.end(),
                           [&](const std::string& unit) { return name.ends_with(unit); });
    };
    for (const bool elongations : {false, true}) {
        const char* from = "2003-08-27T00:00";
        const char* to = "2003-08-27T12:00";
        const std::vector<std::string> csv =
            linesOf(write(request(from, to, 3600, moments::OutputFormat::csv, elongations)));
        const std::optional<JsonValue> json =
            parseJson(write(request(from, to, 3600, moments::OutputFormat::json, elongations)));
        ASSERT_TRUE(json.has_value());
        ASSERT_FALSE(json->array().empty());
        const std::vector<std::string> header = fieldsOf(csv[0]);
        const JsonValue& first = json->array().front();
        // Equal sizes, together with every csv name being found in the json object, leave no room
        // for a json name that the csv lacks.
        EXPECT_EQ(first.object().size(), header.size());
        for (const std::string& name : header) {
            ASSERT_TRUE(first.has(name)) << name;
            const bool number = std::holds_alternative<double>(first[name].value);
            EXPECT_EQ(number, hasUnit(name)) << name;
            // The name says what it is: the panel's xDM is never called an offset.
            EXPECT_EQ(name.find("xdm"), std::string::npos) << name;
        }
    }
}

// Three moments ten minutes apart, with Phobos' position angle passing through north between the
// last two: 11 degrees, then 347.
TEST_F(TableOutputTest, JsonIsOneArrayWithTheSameFigures) {
    const std::string text =
        write(request("2003-08-27T09:50", "2003-08-27T10:10", 600, moments::OutputFormat::json));
    const std::optional<JsonValue> document = parseJson(text);
    ASSERT_TRUE(document.has_value()) << text;
    const auto& rows = document->array();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(linesOf(text).size(), 5u);  // one element a line between the brackets
    // The panel's whole degrees at 09:50, 10:00 and 10:10, frozen.
    const std::map<std::string, std::array<double, 3>> degrees = {{"phobos", {27, 11, 347}},
                                                                  {"deimos", {324, 320, 315}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JsonValue& row = rows[i];
        // The hour stays 9 while the minute runs past 59: the last row asks for 9 h 70 min, which
        // is 10:10. The equalities below therefore also need computeSky to give the same singles
        // for both ways of writing the moment.
        const ViewRecords v = compute(2003, 8, 27, 9, 50 + 10 * static_cast<float>(i));
        for (const auto& [name, moon] : {std::pair{std::string("phobos"), v.phobos},
                                         std::pair{std::string("deimos"), v.deimos}}) {
            EXPECT_EQ(row[name + "_position_angle_deg"].number(), degrees.at(name)[i]);
            EXPECT_EQ(row[name + "_separation_arcsec"].number(),
                      figures::separationWholeArcseconds(moon.separation));
            EXPECT_NEAR(row[name + "_limb_distance_diam"].number(),
                        figures::limbDistanceInDiameters(moon.separation, v.mars.distance), 0.05);
            // The json reader gives a double, so it is narrowed before the comparison; the record
            // is a single, and the decimal text need only lead back to that.
            EXPECT_EQ(static_cast<float>(row["record_" + name + "_position_angle_rad"].number()),
                      moon.positionAngle);
            EXPECT_EQ(static_cast<float>(row["record_" + name + "_separation_arcsec"].number()),
                      moon.separation);
        }
        EXPECT_NEAR(row["sub_earth_latitude_deg"].number(),
                    figures::subEarthLatitudeDegrees(v.orientation.subEarthLatitude), 0.05);
        EXPECT_EQ(static_cast<float>(row["record_distance_au"].number()), v.mars.distance);
    }
}

// A day at an hour's step has 25 rows with both ends, under two lines of heading.
TEST_F(TableOutputTest, TextColumnsLineUpUnderTheHeader) {
    const std::vector<std::string> lines =
        linesOf(write(request("2018-07-27T00:00", "2018-07-28T00:00", 3600, moments::OutputFormat::text)));
    ASSERT_EQ(lines.size(), 2u + 25u);
    // Counts characters, not bytes: utf-8 continuation bytes have 10 as their top bits and are
    // passed over, so a degree sign, two bytes long, counts once. Comparing byte lengths would
    // fail wherever a heading holds such a sign and a row doesn't.
    const auto shownWidth = [](const std::string& line) {
        std::size_t n = 0;
        for (const char c : line) {
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return n;
    };
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(shownWidth(lines[i]), shownWidth(lines[1])) << lines[i];
        // A moment to the minute, such as 2018-07-27T00:00, is 16 characters long, so the first
        // blank stands at index 16. This also shows that seconds are left out at this step.
        EXPECT_EQ(lines[i].find(' '), 16u) << lines[i];
        EXPECT_EQ(lines[i].find('%'), std::string::npos) << lines[i];
    }
}

// The json list serves as the reference, and the text and csv lists must each have one line of
// heading more. Equal lengths make it possible to compare the lists entry by entry at the same
// index.
TEST_F(TableOutputTest, TheThreeElongationListsAgree) {
    const char* from = "2025-01-16T00:00";
    const char* to = "2025-01-18T00:00";
    const std::vector<std::string> text = linesOf(write(request(from, to, 600, moments::OutputFormat::text, true)));
    const std::vector<std::string> csv = linesOf(write(request(from, to, 600, moments::OutputFormat::csv, true)));
    const std::optional<JsonValue> json = parseJson(write(request(from, to, 600, moments::OutputFormat::json, true)));
    ASSERT_TRUE(json.has_value());
    const auto& list = json->array();
    ASSERT_GT(list.size(), 10u);
    ASSERT_EQ(text.size(), list.size() + 1);
    ASSERT_EQ(csv.size(), list.size() + 1);
    EXPECT_EQ(text[0], "Moon    UT                Side   PA\u00b0  sep\"   xDM                state");
    const std::vector<std::string> header = fieldsOf(csv[0]);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string moment = list[i]["ut"].text();
        const std::string side = list[i]["side"].text();
        std::map<std::string, std::string> f = byName(header, fieldsOf(csv[i + 1]));
        EXPECT_EQ(f["moon"], list[i]["moon"].text());
        EXPECT_EQ(f["ut"], moment);
        EXPECT_EQ(f["side"], side);
        EXPECT_EQ(std::stod(f["separation_arcsec"]), list[i]["separation_arcsec"].number());
        EXPECT_NE(text[i + 1].find(moment + "  " + side), std::string::npos) << text[i + 1];
        // Both sides are conditions, so this holds for west as well: an angle below 180 must go
        // with east, and one of 180 or more with west.
        EXPECT_EQ(side == "east", list[i]["position_angle_deg"].number() < 180) << moment;
        // The east offset has the side's sign and at most the separation's size.
        const double offset = list[i]["east_offset_arcsec"].number();
        EXPECT_EQ(side == "east", offset > 0) << moment;
        // The offset is the separation's part along east and west, so it can't exceed the
        // separation; 1e-3 leaves room for the rounding of the two numbers.
        EXPECT_LE(std::abs(offset), list[i]["record_separation_arcsec"].number() + 1e-3);
    }
}

// With a separation of one apparent diameter the offset is simply the sine of the position angle:
// 1 at 90 degrees, -1 at 270 and 0.5 at 30.
TEST_F(TableOutputTest, OffsetsAreInDiametersEastPositive) {
    moments::MomentPositions positions;
    // At half an AU the disc looks twice as wide as at 1 AU, hence the factor 2 in the separation
    // below.
    positions.sky.mars.distance = 0.5f;
    positions.sky.phobos.separation =
        2 * ephemeris::bodyConstants.marsDiameterAt1Au;  // one diameter at 0.5 AU
    const struct {
        double degrees;
        double offset;
    } cases[] = {{90, 1}, {270, -1}, {0, 0}, {30, 0.5}};
    for (const auto& c : cases) {
        positions.sky.phobos.positionAngle =
            static_cast<float>(c.degrees * ephemeris::bodyConstants.degreesToRadians);
        EXPECT_NEAR(eastOffsetInDiameters(positions, moments::Moon::phobos), c.offset, 1e-6) << c.degrees;
    }
}

// The points of the chart's curves of one moon, each path on its own, and
// its elongation dots.
struct ChartShapes {
    // Points are x and y in the svg's pixels, in the order drawn, with y growing downwards as time
    // goes on. The dots use the same coordinates, so the two can be compared directly.
    std::vector<std::vector<std::pair<double, double>>> paths;
    std::vector<std::pair<double, double>> dots;
};

ChartShapes shapesOf(const std::string& svg, const std::string& moon) {
    ChartShapes shapes;
    // The closing quote after the moon's name matters: it keeps classes that merely begin with the
    // name, such as phobos-mark, out of the curves.
    const std::string pathStart = "<path class=\"" + moon + "\" d=\"";
    for (std::size_t at = svg.find(pathStart); at != std::string::npos;
         at = svg.find(pathStart, at + 1)) {
        const std::size_t end = svg.find('"', at + pathStart.size());
        std::istringstream d(svg.substr(at + pathStart.size(), end - at - pathStart.size()));
        std::vector<std::pair<double, double>> points;
        // A command's letter is joined to its x and a blank parts x from y: "L512.5 140.0" is read
        // as the word L512.5 and the number 140, giving the point (512.5, 140).
        for (std::string command; d >> command;) {
            double y = 0;
            d >> y;
            points.emplace_back(std::stod(command.substr(1)), y);
        }
        shapes.paths.push_back(points);
    }
    // The legend must come before the curves in the svg, and at least one path must have been
    // found, as erasing from an empty vector is undefined. A legend moved behind the chart would
    // cost the first piece of the curve instead.
    shapes.paths.erase(shapes.paths.begin());  // the legend's sample
    const std::string dotStart = "<circle class=\"" + moon + "-mark\" cx=\"";
    for (std::size_t at = svg.find(dotStart); at != std::string::npos;
         at = svg.find(dotStart, at + 1)) {
        // std::stod stops at the quote that closes the attribute, so the rest of the svg may
        // follow the number.
        const double cx = std::stod(svg.substr(at + dotStart.size()));
        const std::size_t cy = svg.find("cy=\"", at);
        shapes.dots.emplace_back(cx, std::stod(svg.substr(cy + 4)));
    }
    return shapes;
}

// How far across a dot lies from its moon's curve at the dot's height, in
// pixels; a dot beside no piece of the curve is infinitely far.
double distanceFromCurve(const ChartShapes& shapes, std::pair<double, double> dot) {
    // Starting from infinity makes a dot that no piece reaches fail any limit, where a start of 0
    // would let it pass.
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& path : shapes.paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const auto [x0, y0] = path[i - 1];
            const auto [x1, y1] = path[i];
            // A level piece is left out because the interpolation would divide by zero. For a
            // piece from (500, 200) to (510, 210) and a dot at (505.4, 205), x is 500 + 10 * 5 /
            // 10 = 505, and the dot lies 0.4 pixels away.
            if (dot.second >= y0 && dot.second <= y1 && y1 > y0) {
                const double x = x0 + (x1 - x0) * (dot.second - y0) / (y1 - y0);
                nearest = std::min(nearest, std::abs(x - dot.first));
            }
        }
    }
    return nearest;
}

TEST_F(TableOutputTest, TheChartsCurvesPassThroughItsOwnElongationDots) {
    // A day in one column and a month in panels of a day: however long the
    // range, the moons are sampled finely enough that every dot (placed at
    // its own minute's computation) lies on its curve to within a pixel.
    // Before, a month drawn at a 6-hour step missed its dots by a hundred
    // pixels.
    for (const auto& [from, to] : {std::pair{"2027-02-01T00:00", "2027-03-01T00:00"},
                                   std::pair{"2003-08-27T00:00", "2003-08-28T00:00"}}) {
        const std::string svg = write(request(from, to, 600, moments::OutputFormat::svg));
        for (const char* moon : {"phobos", "deimos"}) {
            const ChartShapes shapes = shapesOf(svg, moon);
            // Without a dot the loop below would check nothing and the test would pass on a chart
            // with no marks.
            ASSERT_FALSE(shapes.dots.empty()) << from << " " << moon;
            for (const auto& dot : shapes.dots) {
                EXPECT_LT(distanceFromCurve(shapes, dot), 1.0)
                    << from << " " << moon << " dot at " << dot.first << ", " << dot.second;
            }
        }
    }
}

// The csv list of the same range says which elongations the chart has to mark. It is done for both
// kinds, since the greatest separation and the greatest offset east or west need not fall in the
// same minute.
TEST_F(TableOutputTest, TheChartMarksEveryElongationOfItsKind) {
    for (const moments::ElongationKind kind : {moments::ElongationKind::separation, moments::ElongationKind::eastWest}) {
        TableRequest chart = request("2025-01-16T00:00", "2025-01-17T00:00", 600, moments::OutputFormat::svg);
        chart.elongationKind = kind;
        const std::string svg = write(chart);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the text begins with the xml declaration.
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
        // 40 pixels an hour under a 130-pixel head and over a 30-pixel foot.
        EXPECT_NE(svg.find("height=\"1120.0\""), std::string::npos);
        TableRequest list = request("2025-01-16T00:00", "2025-01-17T00:00", 600, moments::OutputFormat::csv, true);
        // The list must be asked for the same kind as the chart, or the moments compared below
        // would belong to different events.
        list.elongationKind = kind;
        const std::vector<std::string> elongations = linesOf(write(list));
        // One csv line is the header. All circles are counted, for both moons together, so a
        // circle drawn for anything else, in the legend for instance, would upset this count.
        EXPECT_EQ(count(svg, "<circle"), elongations.size() - 1);
        for (std::size_t i = 1; i < elongations.size(); ++i) {
            // The second field is the moment, the same text that the chart writes in front of
            // "UT".
            const std::vector<std::string> f = fieldsOf(elongations[i]);
            EXPECT_NE(svg.find(" elongation " + f[1] + " UT"), std::string::npos) << f[1];
        }
        // An eastern elongation is drawn right of the centre line (x 510).
        const std::size_t east = svg.find("greatest eastern elongation");
        ASSERT_NE(east, std::string::npos);
        const std::size_t cx = svg.find("cx=\"", east);
        EXPECT_GT(std::stod(svg.substr(cx + 4)), 510.0);
    }
}

// The request's step of 600 seconds doesn't govern the curve: a day is 1440 minutes, and a sample
// every two of them gives 720 + 1 points with both ends.
TEST_F(TableOutputTest, TheChartSamplesEveryTwoMinutesInJoinedPieces) {
    const std::string svg =
        write(request("2025-01-16T00:00", "2025-01-17T00:00", 600, moments::OutputFormat::svg));
    // 721 samples a moon in pieces of 512 points, the second starting where
    // the first ended: 721 + 1 points, 2 paths.
    const std::size_t pieces = count(svg, "<path class=\"phobos\" d=\"") - 1;
    EXPECT_EQ(pieces, 2u);
    // Each piece opens with a move, so its other points are lines: 721 + 1 - 2 = 720 a moon and
    // 1440 for both. The 2 taken off are the line commands of the two legend samples.
    EXPECT_EQ(count(svg, " L") - 2, 2u * (721u + 1u - pieces));
}

TEST_F(TableOutputTest, AMonthsChartIsOnePanelADayAndOpensAtAReasonableSize) {
    const std::string svg =
        write(request("2027-02-01T00:00", "2027-03-01T00:00", 600, moments::OutputFormat::svg));
    // 28 days, ending at a midnight: 28 panels, four rows of seven.
    EXPECT_EQ(count(svg, "<rect class=\"frame\""), 28u);
    // The first height in the text is read as the whole chart's, so no element with a height may
    // be written before the svg's own.
    const std::size_t height = svg.find("height=\"");
    EXPECT_LT(std::stod(svg.substr(height + 8)), 2500.0);
    EXPECT_LT(svg.size(), 2'000'000u);
    // Each day's curve is its own path, ending at the next midnight.
    const ChartShapes phobos = shapesOf(svg, "phobos");
    // At least one path a day, and at most two a day on average, which leaves room for a day's
    // curve to be split into joined pieces. The legend's sample has already been taken away by
    // shapesOf.
    EXPECT_GE(phobos.paths.size(), 28u);
    EXPECT_LE(phobos.paths.size(), 2u * 28u);
}

// The boxes of the chart's elongation labels ("HH:MM"): DejaVu Sans'
// advances (a digit 0.636 em, a colon 0.337 em), the em high around the
// baseline.
struct LabelBox {
    // In the svg's pixels, where y grows downwards, so top is the smaller number. The text is kept
    // for the message of a failed check.
    double left, top, right, bottom;
    std::string text;
};

// Works out where each label would be drawn from its attributes, as the svg gives only an anchor
// point and no width. The result is an estimate that holds for the font sizes and the
// five-character texts assumed here.
std::vector<LabelBox> labelBoxesOf(const std::string& svg) {
    std::vector<LabelBox> boxes;
    const std::string start = "<text class=\"";
    for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
        const std::size_t classEnd = svg.find('"', at + start.size());
        const std::string style = svg.substr(at + start.size(), classEnd - at - start.size());
        // Headings, axis figures and other texts have classes without this ending and are passed
        // over.
        if (style.find("-label") == std::string::npos) {
            continue;
        }
        // The size is taken from the class name, not from the chart's style rules, so a change of
        // font size there has to be repeated here or the boxes will be wrong.
        const double fontSize = style.find("small") != std::string::npos ? 9 : 12;
        const double x = std::stod(svg.substr(svg.find("x=\"", at) + 3));
        const double y = std::stod(svg.substr(svg.find("y=\"", at) + 3));
        // The anchor counts only when it stands before this tag's own '>'; otherwise a later
        // label's anchor would be taken for this one's. If there is none at all, npos is not below
        // the tag's end and the label starts at x.
        const bool end = svg.find("text-anchor=\"end\"", at) < svg.find('>', at);
        const std::size_t textStart = svg.find('>', at) + 1;
        const std::string text = svg.substr(textStart, svg.find('<', textStart) - textStart);
        // Four digits and a colon come to 2.881 em, about 34.6 pixels at size 12 and 25.9 at size
        // 9. An end-anchored label spans that width to the left of x, the others to the right.
        const double width = (4 * 0.636 + 0.337) * fontSize;
        const double left = end ? x - width : x;
        boxes.push_back({left, y - 0.75 * fontSize, left + width, y + 0.2 * fontSize, text});
    }
    return boxes;
}

TEST_F(TableOutputTest, NoTwoElongationLabelsOverprint) {
    // The month of 2003's opposition, where Phobos' and Deimos' labels met
    // six times, and a two-day column.
    for (const auto& [from, to] : {std::pair{"2003-08-27T00:00", "2003-09-27T00:00"},
                                   std::pair{"2003-08-27T00:00", "2003-08-29T00:00"}}) {
        const std::vector<LabelBox> boxes =
            labelBoxesOf(write(request(from, to, 600, moments::OutputFormat::svg)));
        // More than ten boxes must be found, so that a changed class name can't leave the loops
        // empty and the test passing.
        ASSERT_GT(boxes.size(), 10u) << from << " to " << to;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Starting behind i compares each pair once and never a label with itself, which would
            // always overlap.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const LabelBox& a = boxes[i];
                const LabelBox& b = boxes[j];
                // Two boxes overlap when they do so both across and down. The comparisons are
                // strict, so labels whose edges just touch are allowed.
                const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                     b.top < a.bottom;
                EXPECT_FALSE(overlap) << from << ": " << a.text << " and " << b.text;
            }
        }
    }
}

}  // namespace
}  // namespace vantrill::table
