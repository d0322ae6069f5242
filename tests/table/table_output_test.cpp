#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/sky.hpp"
#include "ephemeris/body_constants.hpp"
#include "json_value.hpp"
#include "table/tracker_chart.hpp"
#include "table/write_table.hpp"
#include "view/panel_figures.hpp"

namespace vantrill::table {
namespace {

using testing::JsonValue;
using testing::parseJson;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

float singleOf(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

class TableOutputTest : public ::testing::Test {
protected:
    std::string write(TableRequest request) const {
        std::ostringstream out;
        writeRequested(request, out);
        return out.str();
    }

    TableRequest request(const char* from, const char* to, std::int64_t step, OutputFormat format,
                         bool elongations = false) const {
        TableRequest r;
        r.from = *readUtMoment(from).moment;
        r.to = *readUtMoment(to).moment;
        r.stepSeconds = step;
        r.format = format;
        r.elongations = elongations;
        return r;
    }

    // The view's own computation of the moment, apart from the table's.
    using ViewRecords = ephemeris::Sky;

    ViewRecords compute(float year, float month, float day, float hour, float minute) const {
        return ephemeris::computeSky({year, month, day, hour, minute});
    }
};

TEST_F(TableOutputTest, CsvCarriesThePanelFiguresAndTheExactRecordsOfEveryStep) {
    const std::vector<std::string> lines =
        linesOf(write(request("1988-09-22T03:00", "1988-09-22T03:02", 30, OutputFormat::csv)));
    ASSERT_EQ(lines.size(), 1u + 5u);
    const std::vector<std::string> header = fieldsOf(lines[0]);
    ASSERT_EQ(header.size(), 25u);
    // The panel's whole degrees of Phobos, frozen: it crosses 238.5 between
    // 03:01:00 and 03:01:30.
    const double phobosDegrees[] = {239, 239, 239, 238, 238};
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> f = fieldsOf(lines[row]);
        ASSERT_EQ(f.size(), header.size()) << lines[row];
        const float minute = static_cast<float>((row - 1) * 0.5);
        const ViewRecords v = compute(1988, 9, 22, 3, minute);
        EXPECT_EQ(f[0], "1988-09-22T03:0" + std::to_string((row - 1) / 2) +
                            ((row - 1) % 2 == 0 ? ":00" : ":30"));
        EXPECT_EQ(std::stod(f[1]), phobosDegrees[row - 1]);
        EXPECT_EQ(std::stof(f[2]), view::separationWholeArcseconds(v.phobos.separation));
        EXPECT_NEAR(std::stod(f[3]),
                    view::limbDistanceInDiameters(v.phobos.separation, v.mars.distance), 0.05);
        EXPECT_EQ(std::stod(f[5]), 272);
        EXPECT_EQ(std::stof(f[6]), view::separationWholeArcseconds(v.deimos.separation));
        EXPECT_NEAR(std::stod(f[11]), v.orientation.polePositionAngle, 0.05);
        EXPECT_EQ(singleOf(f[14]), v.phobos.positionAngle);
        EXPECT_EQ(singleOf(f[15]), v.phobos.separation);
        EXPECT_EQ(singleOf(f[16]), v.phobos.magnitude);
        EXPECT_EQ(singleOf(f[17]), v.deimos.positionAngle);
        EXPECT_EQ(singleOf(f[18]), v.deimos.separation);
        EXPECT_EQ(singleOf(f[20]), v.orientation.subEarthLongitude);
        EXPECT_EQ(singleOf(f[21]), v.orientation.subEarthLatitude);
        EXPECT_EQ(singleOf(f[22]), v.orientation.polePositionAngle);
        EXPECT_EQ(singleOf(f[23]), v.orientation.poleLimbDistance);
        EXPECT_EQ(singleOf(f[24]), v.mars.distance);
    }
}

TEST_F(TableOutputTest, JsonIsOneArrayWithTheSameFigures) {
    const std::string text =
        write(request("2003-08-27T09:50", "2003-08-27T10:10", 600, OutputFormat::json));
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
        const ViewRecords v = compute(2003, 8, 27, 9, 50 + 10 * static_cast<float>(i));
        for (const auto& [name, moon] : {std::pair{"phobos", v.phobos}, std::pair{"deimos", v.deimos}}) {
            EXPECT_EQ(row[name]["positionAngle"].number(), degrees.at(name)[i]);
            EXPECT_EQ(row[name]["separation"].number(), view::separationWholeArcseconds(moon.separation));
            EXPECT_NEAR(row[name]["xDM"].number(),
                        view::limbDistanceInDiameters(moon.separation, v.mars.distance), 0.05);
            EXPECT_EQ(static_cast<float>(row["record"][name]["positionAngle"].number()), moon.positionAngle);
            EXPECT_EQ(static_cast<float>(row["record"][name]["separation"].number()), moon.separation);
        }
        EXPECT_NEAR(row["subEarthLatitude"].number(),
                    view::subEarthLatitudeDegrees(v.orientation.subEarthLatitude), 0.05);
        EXPECT_EQ(static_cast<float>(row["record"]["distance"].number()), v.mars.distance);
    }
}

TEST_F(TableOutputTest, TextColumnsLineUpUnderTheHeader) {
    const std::vector<std::string> lines =
        linesOf(write(request("2018-07-27T00:00", "2018-07-28T00:00", 3600, OutputFormat::text)));
    ASSERT_EQ(lines.size(), 2u + 25u);
    const auto shownWidth = [](const std::string& line) {
        std::size_t n = 0;
        for (const char c : line) {
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return n;
    };
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(shownWidth(lines[i]), shownWidth(lines[1])) << lines[i];
        EXPECT_EQ(lines[i].find(' '), 16u) << lines[i];
        EXPECT_EQ(lines[i].find('%'), std::string::npos) << lines[i];
    }
}

TEST_F(TableOutputTest, TheThreeElongationListsAgree) {
    const char* from = "2025-01-16T00:00";
    const char* to = "2025-01-18T00:00";
    const std::vector<std::string> text = linesOf(write(request(from, to, 600, OutputFormat::text, true)));
    const std::vector<std::string> csv = linesOf(write(request(from, to, 600, OutputFormat::csv, true)));
    const std::optional<JsonValue> json = parseJson(write(request(from, to, 600, OutputFormat::json, true)));
    ASSERT_TRUE(json.has_value());
    const auto& list = json->array();
    ASSERT_GT(list.size(), 10u);
    ASSERT_EQ(text.size(), list.size() + 1);
    ASSERT_EQ(csv.size(), list.size() + 1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string moment = list[i]["ut"].text();
        const std::string side = list[i]["side"].text();
        const std::vector<std::string> f = fieldsOf(csv[i + 1]);
        EXPECT_EQ(f[0], list[i]["moon"].text());
        EXPECT_EQ(f[1], moment);
        EXPECT_EQ(f[2], side);
        EXPECT_EQ(std::stod(f[4]), list[i]["separation"].number());
        EXPECT_NE(text[i + 1].find(moment + "  " + side), std::string::npos) << text[i + 1];
        EXPECT_EQ(side == "east", list[i]["positionAngle"].number() < 180) << moment;
    }
}

TEST_F(TableOutputTest, OffsetsAreInDiametersEastPositive) {
    MomentPositions positions;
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
        EXPECT_NEAR(eastOffsetInDiameters(positions, Moon::phobos), c.offset, 1e-6) << c.degrees;
    }
}

TEST_F(TableOutputTest, TheChartDrawsEveryStepAndMarksEveryElongation) {
    const TableRequest chart = request("2025-01-16T00:00", "2025-01-17T00:00", 600, OutputFormat::svg);
    const std::string svg = write(chart);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // 40 pixels an hour under a 110-pixel head and over a 30-pixel foot.
    EXPECT_NE(svg.find("height=\"1100.0\""), std::string::npos);
    // A curve of 145 samples per moon, in one path each.
    EXPECT_EQ(count(svg, "<path class=\"phobos\" d=\""), 2u);  // the legend's sample too
    EXPECT_EQ(count(svg, " L"), 2u * 144u + 2u);
    const std::vector<std::string> elongations =
        linesOf(write(request("2025-01-16T00:00", "2025-01-17T00:00", 600, OutputFormat::csv, true)));
    EXPECT_EQ(count(svg, "<circle"), elongations.size() - 1);
    EXPECT_EQ(count(svg, "greatest eastern elongation") + count(svg, "greatest western elongation"),
              elongations.size() - 1);
    // An eastern elongation is drawn right of the centre line (x 510).
    const std::size_t east = svg.find("greatest eastern elongation");
    ASSERT_NE(east, std::string::npos);
    const std::size_t cx = svg.find("cx=\"", east);
    EXPECT_GT(std::stod(svg.substr(cx + 4)), 510.0);
}

TEST_F(TableOutputTest, LongCurvesAreSplitIntoJoinedPieces) {
    const std::string svg =
        write(request("2025-01-16T00:00", "2025-01-17T00:00", 60, OutputFormat::svg));
    // 1441 samples a moon in pieces of 512 points, each after the first
    // starting where the last one ended: 1441 + 2 repeated points.
    const std::size_t pieces = count(svg, "<path class=\"phobos\" d=\"") - 1;
    EXPECT_EQ(pieces, 3u);
    EXPECT_EQ(count(svg, " L") - 2, 2u * (1441u + 2u - pieces));
}

}  // namespace
}  // namespace vantrill::table
