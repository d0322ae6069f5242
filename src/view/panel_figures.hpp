// The figures of the data panel, derived from the records as the panel
// rounds them. The observing tables use the same functions, so that their
// figures agree with the panel's.
#pragma once

#include <string_view>

namespace vantrill::view {

// The numeric pictures through which the panel prints its figures.
struct PanelPictures {
    static constexpr std::string_view moonFigure = "##.#";     // xDM and magnitude
    static constexpr std::string_view angle = "###.#";         // longitude, pole angle
    static constexpr std::string_view signedFigure = "+##.#";  // latitude, limb distance
};

// truncate(positionAngle / degreesToRadians + 0.5), double.
double positionAngleWholeDegrees(float positionAngle);

// truncate(separation + 0.5), single.
float separationWholeArcseconds(float separation);

// The moon's distance from the limb in apparent diameters of Mars (xDM),
// single: 0 on the limb, -0.5 at the centre.
float limbDistanceInDiameters(float separation, float distance);

// The sub-Earth latitude in degrees, double.
double subEarthLatitudeDegrees(float subEarthLatitude);

// truncate(eyepieceField x 600 / magnification) / 10, single, arcminutes.
float trueFieldArcminutes(float eyepieceField, float magnification);

// truncate(magnification + 0.5), single.
float magnificationShown(float magnification);

// Where the panel shows the magnification on a full redraw: this text from
// row 23, column 50, then the magnification shown in the free format with its
// trailing blank, then a new line.
struct MagnificationPlace {
    static constexpr int row = 23;
    static constexpr int column = 50;
    static constexpr std::string_view lead = "magnification of about ";
};

// Whether the magnification shown fits on row 23 behind its lead text, which
// ends at column 72: its free-format text and trailing blank take at most
// 8 columns. A longer one would be moved to row 24 by the console's fit rule,
// and its new line would then scroll the whole screen; the entries refuse
// such magnifications, and the panel is never given one.
bool magnificationFitsPanel(float magnification);

}  // namespace vantrill::view
