// The figures of one moment as the panel prints them, for the tables.
#pragma once

#include <string>
#include <string_view>

#include "moments/moment_positions.hpp"
#include "figures/panel_figures.hpp"

namespace vantrill::moments {

struct MoonFigureTexts {
    std::string positionAngle;  // whole degrees
    std::string separation;     // whole arcseconds
    std::string limbDistance;   // xDM: Mars diameters from the limb, tenths
    std::string magnitude;      // tenths
};

// Every text is the panel's own, without the blank of the sign place; the
// distance, which the panel does not show, is in AU to four decimals.
struct FigureTexts {
    MoonFigureTexts phobos;
    MoonFigureTexts deimos;
    std::string subEarthLongitude;  // degrees, tenths
    std::string subEarthLatitude;   // degrees, tenths, with its sign
    std::string polePositionAngle;  // degrees, tenths
    std::string poleLimbDistance;   // arcseconds, tenths, with its sign
    std::string distance;           // AU

    const MoonFigureTexts& moon(Moon which) const {
        return which == Moon::phobos ? phobos : deimos;
    }
};

MoonFigureTexts moonFigureTextsOf(const ephemeris::MoonPosition& moon,
                                  const ephemeris::MarsEphemeris& mars);

FigureTexts figureTextsOf(const MomentPositions& positions);

}  // namespace vantrill::moments
