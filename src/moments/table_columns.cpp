/*
 * Builds the table rows from computed positions. A row for a moment carries the panel's rounded
 * texts first and then the unrounded values behind them, so a reader can have either without a
 * second computation. Elongation rows do the same for one moon and add its signed east offset.
 */
#include "moments/table_columns.hpp"

#include <utility>

#include "moments/elongation_kind.hpp"
#include "moments/figure_texts.hpp"
#include "moments/output_format.hpp"
#include "figures/panel_figures.hpp"
#include "numeric/float_chars.hpp"

namespace vantrill::moments {

namespace {

std::string unroundedLimbDistance(const ephemeris::MoonPosition& moon,
                                  const ephemeris::MarsEphemeris& mars) {
    // Computed anew from the records, since the figure texts hold this distance only to tenths.
    return valueText(figures::limbDistanceInDiameters(moon.separation, mars.distance));
}

}  // namespace

// A separate overload keeps singles from being widened first: 0.1f as a double is
// 0.10000000149011612, which needs far more digits than 0.1.
std::string valueText(float value) { return numeric::shortestText(value); }

std::string valueText(double value) { return numeric::shortestText(value); }

RowFields rowFieldsOf(const MomentPositions& positions, bool withSeconds) {
    const ephemeris::Sky& sky = positions.sky;
    // Not const, because each text is moved out of it once below.
    FigureTexts t = figureTextsOf(positions);
    const ephemeris::MarsOrientation& o = sky.orientation;
    // Values are matched to columns by position alone. Swapping two texts would still compile and
    // put figures under the wrong heading, so keep this order in step with the columns.
    return RowFields{
        formatUtMoment(positions.moment, withSeconds),
        std::move(t.phobos.positionAngle),
        std::move(t.phobos.separation),
        std::move(t.phobos.limbDistance),
        std::move(t.phobos.magnitude),
        std::move(t.deimos.positionAngle),
        std::move(t.deimos.separation),
        std::move(t.deimos.limbDistance),
        std::move(t.deimos.magnitude),
        std::move(t.subEarthLongitude),
        std::move(t.subEarthLatitude),
        std::move(t.polePositionAngle),
        std::move(t.poleLimbDistance),
        std::move(t.distance),
        unroundedLimbDistance(sky.phobos, sky.mars),
        unroundedLimbDistance(sky.deimos, sky.mars),
        valueText(sky.phobos.positionAngle),
        valueText(sky.phobos.separation),
        valueText(sky.phobos.magnitude),
        valueText(sky.deimos.positionAngle),
        valueText(sky.deimos.separation),
        valueText(sky.deimos.magnitude),
        valueText(o.subEarthLongitude),
        valueText(o.subEarthLatitude),
        valueText(o.polePositionAngle),
        valueText(o.poleLimbDistance),
        valueText(sky.mars.distance),
    };
}

ElongationFields elongationFieldsOf(const Elongation& elongation) {
    const MomentPositions& p = elongation.positions;
    const ephemeris::MoonPosition& moon = p.moon(elongation.moon);
    MoonFigureTexts t = moonFigureTextsOf(moon, p.sky.mars);
    // The seconds are left out because the search reports elongations at whole minutes.
    return ElongationFields{
        moonName(elongation.moon),
        formatUtMoment(p.moment, false),
        sideName(elongation.side),
        std::move(t.positionAngle),
        std::move(t.separation),
        std::move(t.limbDistance),
        valueText(eastOffsetArcseconds(moon)),
        unroundedLimbDistance(moon, p.sky.mars),
        valueText(moon.positionAngle),
        valueText(moon.separation),
        valueText(p.sky.mars.distance),
    };
}

}  // namespace vantrill::moments
