#include "moments/figure_texts.hpp"


#include "text/fixed_decimal.hpp"
#include "text/number_format.hpp"
#include "view/panel_figures.hpp"

namespace vantrill::moments {

namespace {

// The number without the blank that the formats keep for a sign.
std::string withoutLeadingBlanks(std::string text) {
    const std::size_t blanks = text.find_first_not_of(' ');
    if (blanks != 0) {
        text.erase(0, blanks);
    }
    return text;
}

std::string pictureText(std::string_view picture, double value) {
    return withoutLeadingBlanks(text::formatPicture(picture, value));
}

// Four decimals, correctly rounded (an exact tie to even, as printf does).
std::string distanceText(float distance) {
    constexpr int decimals = 4;
    return text::fixedDecimal(static_cast<double>(distance), decimals);
}

}  // namespace

MoonFigureTexts moonFigureTextsOf(const ephemeris::MoonPosition& moon,
                                  const ephemeris::MarsEphemeris& mars) {
    // Each text is made in its place.
    return MoonFigureTexts{
        .positionAngle = withoutLeadingBlanks(
            text::formatFreeNumber(view::positionAngleWholeDegrees(moon.positionAngle))),
        .separation = withoutLeadingBlanks(
            text::formatFreeNumber(view::separationWholeArcseconds(moon.separation))),
        .limbDistance = pictureText(view::PanelPictures::moonFigure,
                                    view::limbDistanceInDiameters(moon.separation, mars.distance)),
        .magnitude = pictureText(view::PanelPictures::moonFigure, moon.magnitude),
    };
}

FigureTexts figureTextsOf(const MomentPositions& positions) {
    const ephemeris::MarsOrientation& orientation = positions.sky.orientation;
    return FigureTexts{
        .phobos = moonFigureTextsOf(positions.sky.phobos, positions.sky.mars),
        .deimos = moonFigureTextsOf(positions.sky.deimos, positions.sky.mars),
        .subEarthLongitude = pictureText(view::PanelPictures::angle, orientation.subEarthLongitude),
        .subEarthLatitude =
            pictureText(view::PanelPictures::signedFigure,
                        view::subEarthLatitudeDegrees(orientation.subEarthLatitude)),
        .polePositionAngle = pictureText(view::PanelPictures::angle, orientation.polePositionAngle),
        .poleLimbDistance =
            pictureText(view::PanelPictures::signedFigure, orientation.poleLimbDistance),
        .distance = distanceText(positions.sky.mars.distance),
    };
}

}  // namespace vantrill::moments
