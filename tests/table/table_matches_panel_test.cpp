// vantrill-table prints the panel's figures: for a handful of moments the
// interactive program is run on the script display, each moment typed into
// the entries, and the figures read off the panel must be the very texts
// that the table computes for the same moment.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "driver/script_run.hpp"
#include "moments/figure_texts.hpp"
#include "moments/moment_positions.hpp"
#include "moments/ut_moment.hpp"
#include "precise/precise_sky_model.hpp"

namespace vantrill::table {

namespace {

using driver::testing::ScriptRun;
using driver::testing::Snapshot;

const std::string degree = "\xC2\xB0";

struct PanelMoment {
    const char* name;  // the snapshot's name
    timekeeping::CivilTime moment;
    const char* why;
};

// Whole minutes, as the entries take them.
constexpr std::array<PanelMoment, 6> moments{{
    {"opposition-2003", {2003, 8, 27, 12, 40, 0}, "the close approach of 2003"},
    {"sides-1988", {1988, 9, 22, 5, 50, 0}, "Phobos east of Mars, Deimos west"},
    {"limb-1988", {1988, 9, 22, 1, 0, 0}, "Phobos just inside the limb: xDM -0.0"},
    {"over-disc-2018", {2018, 7, 27, 0, 19, 0}, "Phobos over the disc"},
    {"early-1909", {1909, 9, 24, 21, 5, 0}, "early in the century"},
    {"late-2099", {2099, 12, 31, 23, 59, 0}, "the end of the century, Mars far off"},
}};

// The usage agreement's key, then for every moment its five entries, the
// default eyepiece and a snapshot of the first drawing; t opens the entries
// again for the next moment.
std::string momentsScript() {
    std::string script = "x";
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const timekeeping::CivilTime& m = moments[i].moment;
        if (i > 0) script += "t";
        for (int field : {m.year, m.month, m.day, m.hour, m.minute}) {
            script += std::to_string(field) + "\n";
        }
        script += "\n{snap " + std::string(moments[i].name) + "}";
    }
    return script;
}

// The cells from column first to column last of a row (1-based, counted in
// characters), trailing blanks removed.
std::string cells(const Snapshot& shot, int row, int first, int last) {
    const std::string all = shot.from(row, first);
    std::string text;
    int column = first;
    for (std::size_t at = 0; at < all.size(); ++column) {
        std::size_t next = at + 1;
        while (next < all.size() && (static_cast<unsigned char>(all[next]) & 0xC0) == 0x80) ++next;
        if (column <= last) text += all.substr(at, next - at);
        at = next;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Where the panel writes a figure: the cells it takes, the text before and
// after the number, and the table's text for the same figure.
struct PanelField {
    const char* figure;
    int row;
    int firstColumn;
    int lastColumn;
    std::string label;
    std::string unit;
    std::function<const std::string&(const moments::FigureTexts&)> tableText;
};

const std::array<PanelField, 12>& panelFields() {
    static const std::array<PanelField, 12> fields{{
        {"Phobos' position angle", 1, 50, 80, "Phobos: position angle", degree,
         [](const moments::FigureTexts& t) -> const std::string& { return t.phobos.positionAngle; }},
        {"Phobos' separation", 2, 58, 73, "separation", "\"",
         [](const moments::FigureTexts& t) -> const std::string& { return t.phobos.separation; }},
        {"Phobos' xDM", 2, 74, 80, "", "xDM",
         [](const moments::FigureTexts& t) -> const std::string& { return t.phobos.limbDistance; }},
        {"Phobos' magnitude", 3, 58, 80, "magnitude", "",
         [](const moments::FigureTexts& t) -> const std::string& { return t.phobos.magnitude; }},
        {"Deimos' position angle", 4, 50, 80, "Deimos: position angle", degree,
         [](const moments::FigureTexts& t) -> const std::string& { return t.deimos.positionAngle; }},
        {"Deimos' separation", 5, 58, 73, "separation", "\"",
         [](const moments::FigureTexts& t) -> const std::string& { return t.deimos.separation; }},
        {"Deimos' xDM", 5, 74, 80, "", "xDM",
         [](const moments::FigureTexts& t) -> const std::string& { return t.deimos.limbDistance; }},
        {"Deimos' magnitude", 6, 58, 80, "magnitude", "",
         [](const moments::FigureTexts& t) -> const std::string& { return t.deimos.magnitude; }},
        {"sub-Earth longitude", 11, 1, 40, "Longitude", degree,
         [](const moments::FigureTexts& t) -> const std::string& { return t.subEarthLongitude; }},
        {"sub-Earth latitude", 12, 1, 40, "Latitude", degree,
         [](const moments::FigureTexts& t) -> const std::string& { return t.subEarthLatitude; }},
        {"pole's position angle", 16, 1, 40, "", degree,
         [](const moments::FigureTexts& t) -> const std::string& { return t.polePositionAngle; }},
        {"pole's limb distance", 18, 1, 40, "", "\"",
         [](const moments::FigureTexts& t) -> const std::string& { return t.poleLimbDistance; }},
    }};
    return fields;
}

// The number the panel shows in a field, or a text saying what stands there
// instead of label, number and unit.
std::string panelNumber(const Snapshot& shot, const PanelField& field) {
    const std::string text = cells(shot, field.row, field.firstColumn, field.lastColumn);
    const bool labelled = text.starts_with(field.label);
    const bool withUnit = text.ends_with(field.unit);
    if (!labelled || !withUnit || text.size() < field.label.size() + field.unit.size()) {
        return "[not a figure: '" + text + "']";
    }
    return trimmed(text.substr(field.label.size(), text.size() - field.label.size() - field.unit.size()));
}

moments::FigureTexts tableTextsOf(const ephemeris::SkyModel& model, const timekeeping::CivilTime& moment) {
    moments::MomentPositions positions;
    moments::computeMomentPositions(model, moments::UtMoment{timekeeping::secondsOf(moment)}, positions);
    return moments::figureTextsOf(positions);
}

class TableMatchesPanel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScriptRun(driver::testing::runScript(momentsScript()));
    }
    static void TearDownTestSuite() { delete run; }

    static moments::FigureTexts tableTexts(const timekeeping::CivilTime& moment) {
        return tableTextsOf(ephemeris::classicSkyModel(), moment);
    }

    static ScriptRun* run;
};
ScriptRun* TableMatchesPanel::run = nullptr;

TEST_F(TableMatchesPanel, EveryMomentWasDrawn) {
    for (const PanelMoment& m : moments) {
        ASSERT_TRUE(run->snaps.contains(m.name)) << m.name;
        const Snapshot& shot = run->snap(m.name);
        const timekeeping::CivilTime& c = m.moment;
        EXPECT_EQ(trimmed(cells(shot, 1, 1, 40)),
                  "Time:  " + std::to_string(c.hour) + "  h   " + std::to_string(c.minute) + "  m  U.T.")
            << m.name;
        EXPECT_EQ(trimmed(cells(shot, 2, 1, 40)), "Date:  " + std::to_string(c.month) + " / " +
                                                      std::to_string(c.day) + " / " +
                                                      std::to_string(c.year))
            << m.name;
    }
}

TEST_F(TableMatchesPanel, TableFiguresAreThePanelsFigures) {
    for (const PanelMoment& m : moments) {
        ASSERT_TRUE(run->snaps.contains(m.name)) << m.name;
        const Snapshot& shot = run->snap(m.name);
        const moments::FigureTexts table = tableTexts(m.moment);
        for (const PanelField& field : panelFields()) {
            EXPECT_EQ(panelNumber(shot, field), field.tableText(table))
                << m.name << " (" << m.why << "): " << field.figure;
        }
    }
}

// The moments cover what they are there for: each claim is read off the
// table's own figures, so a moment that stops showing it is noticed.
TEST_F(TableMatchesPanel, MomentsShowWhatTheyWereChosenFor) {
    moments::MomentPositions close;
    moments::computeMomentPositions(ephemeris::classicSkyModel(), moments::UtMoment{timekeeping::secondsOf(moments[0].moment)}, close);
    EXPECT_LT(close.sky.mars.distance, 0.38f);

    const moments::FigureTexts sides = tableTexts(moments[1].moment);
    EXPECT_LT(std::stod(sides.phobos.positionAngle), 180);
    EXPECT_GE(std::stod(sides.deimos.positionAngle), 180);

    EXPECT_EQ(tableTexts(moments[2].moment).phobos.limbDistance, "-0.0");
    EXPECT_LT(std::stod(tableTexts(moments[3].moment).phobos.limbDistance), -0.1);
}

// The interactive program with --model precise shows the precise model's
// figures in the same panel, as vantrill-table --model precise computes them.
TEST(PreciseTableMatchesPanel, TableFiguresAreThePanelsFigures) {
    const ephemeris::SkyModel& precise = precise::preciseSkyModel();
    const ScriptRun run = driver::testing::runScript(momentsScript(), "2003-08-27T10:00:00", precise);
    for (const PanelMoment& m : moments) {
        ASSERT_TRUE(run.snaps.contains(m.name)) << m.name;
        const Snapshot& shot = run.snap(m.name);
        const moments::FigureTexts table = tableTextsOf(precise, m.moment);
        const moments::FigureTexts classic = tableTextsOf(ephemeris::classicSkyModel(), m.moment);
        for (const PanelField& field : panelFields()) {
            EXPECT_EQ(panelNumber(shot, field), field.tableText(table))
                << m.name << " (" << m.why << "): " << field.figure;
        }
        EXPECT_NE(table.phobos.magnitude, classic.phobos.magnitude) << m.name;
    }
}

}  // namespace
}  // namespace vantrill::table
