// The data panel: the figures around the telescope picture.
#pragma once

#include "ephemeris/sky.hpp"
#include "screen/console.hpp"
#include "time/observation.hpp"
#include "view/view_settings.hpp"

namespace vantrill::view {

// drawPanel: the text around the picture, written through the console.
// Reads the observation (hour, minute, month, day, year), each of the sky's
// moons' positionAngle, separation and magnitude, mars.distance, the orientation's
// subEarthLongitude, subEarthLatitude, polePositionAngle and
// poleLimbDistance, and the settings' eyepieceField, magnification and
// fullRedraw. Writes only screen cells.
// On every drawing it writes rows 1 to 6 from column 50 (the moons) and
// rows 1, 2 and 8 to 18 from column 1 (the moment and Mars); on a full
// redraw also rows 5 and 6 from column 1 (the eyepiece), rows 22 and 23 (the
// field of view and the magnification) and the command line on row 25.
// Notes:
// 1. Clears nothing: a figure that gets shorter leaves the end of the
//    previous one visible to its right.
// 2. The magnification must fit its place (magnificationFitsPanel), or the
//    console's fit rule would scroll the screen.
// 3. Leaves the cursor on row 25 after a full redraw, else on row 19.
void drawPanel(const timekeeping::Observation& observation, const ViewSettings& settings,
               const ephemeris::Sky& sky, screen::Console& console);

}  // namespace vantrill::view
