/*
 * Tests the text panel that drawPanel writes on an 80 x 25 screen, and the check that a
 * magnification fits on it. The Panel fixture holds one set of records and a console over a fake
 * display; a test changes a record, calls draw and reads the cells back. Whole screens are
 * compared with a grid built from the placement table, single figures with short runs of cells.
 * Rows and columns count from 1.
 */
#include "view/draw_panel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/body_constants.hpp"
#include "numeric/rounding.hpp"
#include "screen/console.hpp"
#include "screen/fake_display.hpp"
#include "view/magnification_place.hpp"

namespace vantrill::view {
namespace {

using screen::testing::rowText;

// "°" in the expected texts stands for the degree sign, code page 437
// character 248.
std::string cp437(std::string_view text) {
    std::string converted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The sign takes two bytes in UTF-8 but one cell on the screen, so the extra ++i passes
        // over its second byte. Without this, text lengths would not match columns.
        if (text.substr(i, 2) == "°") {
            converted.push_back(screen::degreeSign);
            ++i;
        } else {
            converted.push_back(text[i]);
        }
    }
    return converted;
}

// The records of one drawing and a console in the graphics mode with the
// program's text colour, on a cleared screen.
struct Panel {
    // Must stay declared before the console, which is built from it: members are initialised in
    // order of declaration.
    screen::testing::FakeDisplay display;
    screen::Console console{display};
    timekeeping::Observation observation{1988, 3, 15, 5, 30};
    ViewSettings settings;
    ephemeris::Sky sky;

    // Phobos at 123 degrees, 11.5" (shown as 12"), 1.1" outside the limb;
    // Deimos at 5 degrees exactly on the limb; Mars at 0.5 AU (semi-diameter
    // 9.309"); eyepiece field 40 and magnification 440.
    Panel() {
        console.setGraphicsMode();
        console.setTextColor(6, 0);
        console.clearScreen();
        settings.eyepieceField = 40;
        settings.magnification = 440;
        settings.imageScale = 1;
        settings.fullRedraw = true;
        sky.mars.distance = 0.5f;
        setMoon(sky.phobos, 123, 11.5f, 11.6f);
        setMoon(sky.deimos, 5, 9.309f, 12.8f);
        // Units are mixed in these records: the longitude and the pole's position angle are in
        // degrees, the latitude and the moons' position angles in radians.
        sky.orientation.subEarthLongitude = 7.2f;
        sky.orientation.subEarthLatitude = radians(-12.3);
        sky.orientation.polePositionAngle = 12.3f;
        sky.orientation.poleLimbDistance = 1.2f;
    }

    float radians(double degrees) const {
        return numeric::toSingle(degrees * ephemeris::bodyConstants.degreesToRadians);
    }

    void setMoon(ephemeris::MoonPosition& moon, double degrees, float separation,
                 float magnitude) const {
        moon.positionAngle = radians(degrees);
        moon.separation = separation;
        moon.magnitude = magnitude;
    }

    void draw() { drawPanel(observation, settings, sky, console); }

    std::string cells(int row, int column, std::size_t length) const {
        return rowText(console.screen(), row).substr(column - 1, length);
    }
};

// Text expected from a given cell on. Entries are laid down in table order, so where two share a
// cell, as at row 2, column 74, the later one wins.
struct Placement {
    int row;
    int column;
    std::string_view text;
    bool fullRedrawOnly;
};

// The panel of the default records, cell for cell.
constexpr Placement defaultPanel[] = {
    {1, 1, "Time:  5  h   30  m  U.T.   ", false},
    {2, 1, "Date:  3 / 15 / 1988    ", false},
    {1, 50, "Phobos: position angle  123 ° ", false},
    {2, 58, "separation  12 \" ", false},
    {2, 74, " 0.1xDM", false},
    {3, 58, "magnitude  11.6", false},
    {4, 50, "Deimos: position angle  5 ° ", false},
    {5, 58, "separation  9 \" ", false},
    {5, 74, " 0.0xDM", false},
    {6, 58, "magnitude  12.8", false},
    {5, 1, "Eyepiece apparent", true},
    {6, 1, "field  40 °", true},
    {8, 1, "Mars data :", false},
    {10, 1, "Sub-Earth :", false},
    {11, 1, "Longitude   7.2°", false},
    {12, 1, "Latitude  -12.3°", false},
    {14, 1, "North Pole :", false},
    {15, 1, "Position angle", false},
    {16, 1, " 12.3°", false},
    {17, 1, "Dist. from limb", false},
    {18, 1, " +1.2\"", false},
    {22, 1, "The field of view is", true},
    {23, 1, "approximately 5.4  arcminutes.", true},
    {22, 50, "This image represents a", true},
    {23, 50, "magnification of about  440 ", true},
    {25, 1, "q=quit, a=animate, d=dump, e=eyepiece, h=hold, p=preserve, t=time, x=mag.", true},
};

// The whole grid that the placements give on a blank screen.
std::array<std::string, 25> expectedGrid(bool fullRedraw) {
    std::array<std::string, 25> grid;
    grid.fill(std::string(80, ' '));
    for (const Placement& placement : defaultPanel) {
        if (placement.fullRedrawOnly && !fullRedraw) continue;
        const std::string text = cp437(placement.text);
        // The converted text has one character per cell, so as many leave as enter and the row
        // stays 80 long.
        grid[placement.row - 1].replace(placement.column - 1, text.size(), text);
    }
    return grid;
}

TEST(DrawPanel, WritesTheLayoutCellForCell) {
    // Whole rows are compared, so a stray character outside the placements fails too. A new Panel
    // for each mode keeps the full redraw's static texts out of the incremental pass.
    for (const bool fullRedraw : {true, false}) {
        SCOPED_TRACE(fullRedraw ? "full redraw" : "incremental drawing");
        Panel panel;
        panel.settings.fullRedraw = fullRedraw;
        panel.draw();
        const std::array<std::string, 25> expected = expectedGrid(fullRedraw);
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(rowText(panel.console.screen(), row), expected[row - 1]) << "row " << row;
        }
    }
}

TEST(DrawPanel, IncrementalDrawingLeavesTheStaticTextsOfTheLastFullRedraw) {
    Panel panel;
    panel.draw();
    panel.settings.fullRedraw = false;
    panel.settings.magnification = 880;  // not shown until the next full redraw
    panel.draw();
    EXPECT_EQ(panel.cells(23, 50, 28), "magnification of about  440 ");
    EXPECT_EQ(panel.cells(5, 1, 17), "Eyepiece apparent");
}

// Going from 123 to 5 degrees moves the degree sign from column 78 to 76, and the trailing blank
// covers column 77 alone.
TEST(DrawPanel, NothingClearsTheEndOfAFigureThatGotShorter) {
    Panel panel;
    panel.draw();
    panel.setMoon(panel.sky.phobos, 5, 11.5f, 11.6f);
    panel.settings.fullRedraw = false;
    panel.draw();
    // The new figure ends at column 77; the old degree sign stays in column 78.
    EXPECT_EQ(panel.cells(1, 73, 7), cp437(" 5 ° ° "));
}

struct FigureCase {
    std::string name;
    // A plain function pointer, so the lambdas cannot capture; they work through the Panel they
    // are given, as with p.radians.
    void (*change)(Panel&);
    int row;
    int column;
    std::string_view text;
};

TEST(DrawPanel, EachFigureIsShownInItsFormat) {
    // With a semi-diameter of 9.309" the disc is 18.618" wide, so a moon at 100" gives (100 -
    // 9.309) / 18.618 = 4.9 and one at the centre -0.5. At 100" the arcsecond sign falls in column
    // 74, where the xDM figure starts with a blank. The true field for 410 is 40 / 410 * 60 = 5.85
    // arcminutes, shown as 5.8.
    const FigureCase cases[] = {
        {"moon at the centre of the disc", [](Panel& p) { p.sky.phobos.separation = 0; }, 2, 74,
         "-0.5xDM"},
        {"moon at 100 arcseconds: its sign is overwritten by the xDM figure",
         [](Panel& p) { p.sky.phobos.separation = 100; }, 2, 58, "separation  100  4.9xDM"},
        {"position angle within half a degree below 360",
         [](Panel& p) { p.sky.phobos.positionAngle = p.radians(359.6); }, 1, 50,
         "Phobos: position angle  360 ° "},
        {"longitude of two digits", [](Panel& p) { p.sky.orientation.subEarthLongitude = 12.3f; },
         11, 1, "Longitude  12.3°"},
        {"latitude of one digit",
         [](Panel& p) { p.sky.orientation.subEarthLatitude = p.radians(5); }, 12, 1,
         "Latitude   +5.0°"},
        {"negative limb distance rounding to zero",
         [](Panel& p) { p.sky.orientation.poleLimbDistance = -0.04f; }, 18, 1, " -0.0\""},
        {"fractional moment", [](Panel& p) { p.observation.minute = 12.5f; }, 1, 1,
         "Time:  5  h   12.5  m  U.T.   "},
        {"true field truncated, not rounded", [](Panel& p) { p.settings.magnification = 410; }, 23,
         1, "approximately 5.8  arcminutes."},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        c.change(panel);
        panel.draw();
        const std::string expected = cp437(c.text);
        EXPECT_EQ(panel.cells(c.row, c.column, expected.size()), expected);
    }
}

struct FitCase {
    float magnification;
    bool fits;
};

TEST(MagnificationFitsPanel, AcceptsWhatEndsByColumn80) {
    // The figure starts in column 73 with a blank or a minus sign and ends with a blank, which
    // leaves eight columns up to 80. 999999 takes exactly eight with its blanks, and so does
    // -999999, whose sign replaces the leading one; 1.5E+07 takes nine.
    const FitCase cases[] = {
        {440, true},
        {999999, true},        // " 999999 " ends in column 80
        {999999.4f, true},     // shown as 999999
        {999999.5f, false},    // shown as 1000000: nine columns
        {1e7f, true},          // " 1E+07 "
        {1.5e7f, false},       // " 1.5E+07 "
        {-999999, true},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.magnification);
        EXPECT_EQ(magnificationFitsPanel(c.magnification), c.fits);
    }
}

TEST(DrawPanel, LargestShowableMagnificationsDoNotScroll) {
    for (const float magnification : {999999.0f, 1e7f}) {
        SCOPED_TRACE(magnification);
        ASSERT_TRUE(magnificationFitsPanel(magnification));
        Panel panel;
        panel.settings.magnification = magnification;
        panel.draw();
        const std::string shown = magnification == 1e7f ? " 1E+07 " : " 999999 ";
        EXPECT_EQ(panel.cells(23, 50, 31).substr(0, 23 + shown.size()),
                  "magnification of about " + shown);
        // Had the screen scrolled, the time would have left row 1 and the key list would stand in
        // row 24, which must be blank.
        EXPECT_EQ(panel.cells(1, 1, 28), "Time:  5  h   30  m  U.T.   ");
        EXPECT_EQ(rowText(panel.console.screen(), 24), std::string(80, ' '));
        EXPECT_EQ(panel.console.row(), 25);
    }
}

}  // namespace
}  // namespace vantrill::view
