/*
 * Turns the computed positions of one moment into the texts of its figures. figureTextsOf fills in
 * both moons through moonFigureTextsOf, then adds the orientation of Mars and its distance. Values
 * pass through the view helpers where a figure needs converting or rounding, then through a number
 * format, and lose their leading blanks last.
 */
#include "table/figure_texts.hpp"

#include <array>
#include <cstdio>

#include "text/number_format.hpp"
#include "view/panel_figures.hpp"

namespace vantrill::table {

namespace {

// The number without the blank that the formats keep for a sign.
std::string withoutLeadingBlanks(std::string text) {
    // For " 4.2" the search gives 1 and one character goes. For a text of blanks alone it gives
    // npos, and erase then empties the string.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string pictureText(std::string_view picture, double value) {
    return withoutLeadingBlanks(text::formatPicture(picture, value));
}

// Always four decimals: 0.5 gives "0.5000". The largest finite float needs 39 digits before the
// point, so even with a sign 64 characters are enough.
std::string distanceText(float distance) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.4f", static_cast<double>(distance));
    return text.data();
}

}  // namespace

MoonFigureTexts moonFigureTextsOf(const ephemeris::MoonPosition& moon,
                                  const ephemeris::MarsEphemeris& mars) {
    MoonFigureTexts texts;
    texts.positionAngle = withoutLeadingBlanks(
        text::formatFreeNumber(view::positionAngleWholeDegrees(moon.positionAngle)));
    texts.separation =
        withoutLeadingBlanks(text::formatFreeNumber(view::separationWholeArcseconds(moon.separation)));
    // The limb distance needs the distance of Mars as well as the moon's separation, hence the
    // mars parameter.
    texts.limbDistance = pictureText(PanelPictures::moonFigure,
                                     view::limbDistanceInDiameters(moon.separation, mars.distance));
    texts.magnitude = pictureText(PanelPictures::moonFigure, moon.magnitude);
    return texts;
}

FigureTexts figureTextsOf(const MomentPositions& positions) {
    const ephemeris::MarsOrientation& orientation = positions.sky.orientation;
    FigureTexts texts;
    texts.phobos = moonFigureTextsOf(positions.sky.phobos, positions.sky.mars);
    texts.deimos = moonFigureTextsOf(positions.sky.deimos, positions.sky.mars);
    texts.subEarthLongitude = pictureText(PanelPictures::angle, orientation.subEarthLongitude);
    texts.subEarthLatitude = pictureText(
        PanelPictures::signedFigure, view::subEarthLatitudeDegrees(orientation.subEarthLatitude));
    texts.polePositionAngle = pictureText(PanelPictures::angle, orientation.polePositionAngle);
    texts.poleLimbDistance = pictureText(PanelPictures::signedFigure, orientation.poleLimbDistance);
    texts.distance = distanceText(positions.sky.mars.distance);
    return texts;
}

}  // namespace vantrill::table
