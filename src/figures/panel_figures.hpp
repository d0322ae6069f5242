// The figures of the data panel, derived from the records as the panel
// rounds them. The panel (view/) and the observing tables (moments/) both
// use these functions, so that the tables' figures agree with the panel's;
// they need no screen.
#pragma once

#include <string_view>

namespace vantrill::figures {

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

}  // namespace vantrill::figures
