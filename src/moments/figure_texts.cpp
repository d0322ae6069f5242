/*
 * Formats one moment's figures as text. Whole-number figures are rounded by the panel functions
 * before formatting, while those in tenths go through the panel's pictures, which set their
 * decimals. Both ways end by stripping leading blanks, so table cells carry no padding.
 */
#include "moments/figure_texts.hpp"


#include "text/fixed_decimal.hpp"
#include "text/number_format.hpp"
#include "figures/panel_figures.hpp"

namespace vantrill::moments {

namespace {

// The number without the blank that the formats keep for a sign.
std::string withoutLeadingBlanks(std::string text) {
    const std::size_t blanks = text.find_first_not_of(' ');
    // For an empty or all-blank text the search returns npos, and erasing that many characters
    // leaves an empty string.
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
    // Widening a single to double is exact, so the only rounding is the one to four decimals.
    return text::fixedDecimal(static_cast<double>(distance), decimals);
}

}  // namespace

// Needs Mars' record as well as the moon's, because the limb distance depends on how large the
// disc appears at that distance.
MoonFigureTexts moonFigureTextsOf(const ephemeris::MoonPosition& moon,
                                  const ephemeris::MarsEphemeris& mars) {
    // Each text is made in its place.
    return MoonFigureTexts{
        .positionAngle = withoutLeadingBlanks(
            text::formatFreeNumber(figures::positionAngleWholeDegrees(moon.positionAngle))),
        .separation = withoutLeadingBlanks(
            text::formatFreeNumber(figures::separationWholeArcseconds(moon.separation))),
        .limbDistance = pictureText(figures::PanelPictures::moonFigure,
                                    figures::limbDistanceInDiameters(moon.separation, mars.distance)),
        .magnitude = pictureText(figures::PanelPictures::moonFigure, moon.magnitude),
    };
}

FigureTexts figureTextsOf(const MomentPositions& positions) {
    const ephemeris::MarsOrientation& orientation = positions.sky.orientation;
    // Only the sub-Earth latitude is converted from radians here; the longitude and the pole angle
    // go to their pictures unchanged.
    return FigureTexts{
        .phobos = moonFigureTextsOf(positions.sky.phobos, positions.sky.mars),
        .deimos = moonFigureTextsOf(positions.sky.deimos, positions.sky.mars),
        .subEarthLongitude = pictureText(figures::PanelPictures::angle, orientation.subEarthLongitude),
        .subEarthLatitude =
            pictureText(figures::PanelPictures::signedFigure,
                        figures::subEarthLatitudeDegrees(orientation.subEarthLatitude)),
        .polePositionAngle = pictureText(figures::PanelPictures::angle, orientation.polePositionAngle),
        .poleLimbDistance =
            pictureText(figures::PanelPictures::signedFigure, orientation.poleLimbDistance),
        .distance = distanceText(positions.sky.mars.distance),
    };
}

}  // namespace vantrill::moments
