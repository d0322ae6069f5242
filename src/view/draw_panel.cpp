/*
 * Writes the moment, the moons' figures and the Mars data into a text grid whose cells keep what
 * the last drawing left there. drawPanel hands each writer its part of the sky, and each block
 * starts with its own locate, so none depends on where the cursor was left. Texts that follow only
 * the settings wait for a full redraw, so a changed eyepiece or magnification shows up only then.
 */
#include "view/draw_panel.hpp"

#include <cassert>
#include <string_view>

#include "figures/panel_figures.hpp"
#include "view/magnification_place.hpp"

namespace vantrill::view {

namespace {

using screen::arcsecondSign;
using screen::degreeSign;

// The length is given because a lone char has no terminating null to mark its end.
constexpr std::string_view degreeText{&degreeSign, 1};
constexpr std::string_view arcsecondText{&arcsecondSign, 1};

// Where each block of the panel starts: rows and columns of the text grid.
struct PanelPlaces {
    static constexpr int momentColumn = 1;        // rows 1 and 2
    static constexpr int moonColumn = 50;         // position angle rows
    static constexpr int moonFiguresColumn = 58;  // separation and magnitude
    static constexpr int limbFigureColumn = 74;   // the xDM figure
    static constexpr int phobosRow = 1;           // Deimos three rows lower
    // writeMoon fills three rows, so Phobos takes rows 1 to 3 and Deimos rows 4 to 6; a smaller
    // step would overlap them.
    static constexpr int deimosRow = 4;
    static constexpr int marsRow = 8;
    static constexpr int eyepieceRow = 5;
    static constexpr int fieldOfViewRow = 22;
    static constexpr int imageColumn = 50;  // "This image represents a"
    static constexpr int commandRow = 25;
};

void writeMoment(const timekeeping::Observation& observation, screen::Console& console) {
    console.locate(1, PanelPlaces::momentColumn);
    console.printText("Time: ");
    console.printNumber(observation.hour);
    console.printText(" h  ");
    console.printNumber(observation.minute);
    console.printText(" m  U.T.");
    // The row is rewritten without being cleared, so the blanks cover what a longer earlier text
    // left: going from minute 59 to 0 pulls the text one column to the left.
    console.printLine("   ");
    console.locate(2, PanelPlaces::momentColumn);
    console.printText("Date: ");
    console.printNumber(observation.month);
    console.printText("/");
    console.printNumber(observation.day);
    console.printText("/");
    console.printNumber(observation.year);
    console.printLine("   ");
}

// Three rows from firstRow: position angle, separation with the xDM figure,
// and magnitude.
void writeMoon(std::string_view heading, int firstRow, const ephemeris::MoonPosition& moon,
               const ephemeris::MarsEphemeris& mars, screen::Console& console) {
    console.locate(firstRow, PanelPlaces::moonColumn);
    console.printText(heading);
    console.printDouble(figures::positionAngleWholeDegrees(moon.positionAngle));
    console.printText(degreeText);
    console.printLine(" ");
    console.locate(firstRow + 1, PanelPlaces::moonFiguresColumn);
    console.printText("separation ");
    console.printNumber(figures::separationWholeArcseconds(moon.separation));
    console.printText(arcsecondText);
    console.printLine(" ");
    // The new line above has left this row, so the cursor is placed on it again. The four places
    // of ##.# fill columns 74 to 77 and xDM fills 78 to 80, the end of the row.
    console.locate(firstRow + 1, PanelPlaces::limbFigureColumn);
    console.printUsing(figures::PanelPictures::moonFigure,
                       figures::limbDistanceInDiameters(moon.separation, mars.distance));
    console.printLine("xDM");
    console.locate(firstRow + 2, PanelPlaces::moonFiguresColumn);
    console.printText("magnitude  ");
    console.printUsing(figures::PanelPictures::moonFigure, moon.magnitude);
    console.newLine();
}

// Rows 8 to 18, written downwards from one cursor placing.
void writeMars(const ephemeris::MarsOrientation& orientation, screen::Console& console) {
    // Each new line below moves the block down one row, so an added or dropped line shifts
    // everything after it; the block must end above row 22, where the field of view stands.
    console.locate(PanelPlaces::marsRow, 1);
    console.printLine("Mars data :");
    console.printLine();
    console.printLine("Sub-Earth :");
    console.printText("Longitude ");
    console.printUsing(figures::PanelPictures::angle, orientation.subEarthLongitude);
    console.printLine(degreeText);
    console.printText("Latitude  ");
    console.printUsing(figures::PanelPictures::signedFigure,
                       figures::subEarthLatitudeDegrees(orientation.subEarthLatitude));
    console.printLine(degreeText);
    console.printLine();
    console.printLine("North Pole :");
    console.printLine("Position angle");
    console.printUsing(figures::PanelPictures::angle, orientation.polePositionAngle);
    console.printLine(degreeText);
    console.printLine("Dist. from limb");
    // The sign matters to the picture too: computePole turns the pole line by 180 degrees when
    // this distance is below 0, so a minus here goes with a line towards the south pole.
    console.printUsing(figures::PanelPictures::signedFigure, orientation.poleLimbDistance);
    console.printLine(arcsecondText);
}

// The texts of a full redraw. The command line stops at column 73 without a
// new line, so row 25 never scrolls.
void writeStaticTexts(const ViewSettings& settings, screen::Console& console) {
    // This check disappears when NDEBUG is defined, so the caller has to keep the precondition
    // itself.
    assert(magnificationFitsPanel(settings.magnification));
    console.locate(PanelPlaces::fieldOfViewRow, 1);
    console.printLine("The field of view is");
    console.printText("approximately");
    console.printNumber(figures::trueFieldArcminutes(settings.eyepieceField, settings.magnification));
    console.printLine(" arcminutes.");
    console.locate(PanelPlaces::fieldOfViewRow, PanelPlaces::imageColumn);
    console.printLine("This image represents a");
    // The place and lead text come from the same constants that magnificationFitsPanel measures
    // with, so the check and the printing can't drift apart.
    console.locate(MagnificationPlace::row, MagnificationPlace::column);
    console.printText(MagnificationPlace::lead);
    console.printNumberLine(figures::magnificationShown(settings.magnification));
    // Rows 5 and 6 lie between the moment and the Mars data, and the writers that run on every
    // drawing leave their left half alone, so writing them once per full redraw is enough.
    console.locate(PanelPlaces::eyepieceRow, 1);
    console.printLine("Eyepiece apparent");
    console.locate(PanelPlaces::eyepieceRow + 1, 1);
    console.printText("field ");
    console.printNumber(settings.eyepieceField);
    console.printLine(degreeText);
    console.locate(PanelPlaces::commandRow);
    console.printText("q=quit, a=animate, d=dump, e=eyepiece, h=hold, p=preserve, t=time, x=mag.");
}

}  // namespace

void drawPanel(const timekeeping::Observation& observation, const ViewSettings& settings,
               const ephemeris::Sky& sky, screen::Console& console) {
    writeMoment(observation, console);
    writeMoon("Phobos: position angle ", PanelPlaces::phobosRow, sky.phobos, sky.mars, console);
    writeMoon("Deimos: position angle ", PanelPlaces::deimosRow, sky.deimos, sky.mars, console);
    writeMars(sky.orientation, console);
    if (settings.fullRedraw) {
        writeStaticTexts(settings, console);
    }
}

}  // namespace vantrill::view
