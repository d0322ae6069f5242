// The figures of the data panel, derived from the records as the panel
// rounds them. The observing tables use the same functions, so that their
// figures agree with the panel's.
#pragma once

#include "ephemeris/body_constants.hpp"

namespace vantrill::view {

// truncate(positionAngle / degreesToRadians + 0.5), double.
double positionAngleWholeDegrees(float positionAngle, const ephemeris::BodyConstants& constants);

// truncate(separation + 0.5), single.
float separationWholeArcseconds(float separation);

// The moon's distance from the limb in apparent diameters of Mars (xDM),
// single: 0 on the limb, -0.5 at the centre.
float limbDistanceInDiameters(float separation, float distance,
                              const ephemeris::BodyConstants& constants);

// The sub-Earth latitude in degrees, double.
double subEarthLatitudeDegrees(float subEarthLatitude, const ephemeris::BodyConstants& constants);

// truncate(eyepieceField x 600 / magnification) / 10, single, arcminutes.
float trueFieldArcminutes(float eyepieceField, float magnification);

// truncate(magnification + 0.5), single.
float magnificationShown(float magnification);

}  // namespace vantrill::view
