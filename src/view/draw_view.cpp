/*
 * Keeps the picture up to date on a raster that is not cleared between ordinary drawings, by
 * painting old shapes over in the field colour. ViewGeometry holds the places of this drawing and
 * ViewMemory those of the last. eraseMoved has to run after the new geometry is computed, which it
 * compares with the memory, and before drawMars and drawMoons, which overwrite the old places it
 * needs.
 */
#include "view/draw_view.hpp"

namespace vantrill::view {

namespace {

constexpr int centreX = FieldLayout::centreX;
constexpr int centreY = FieldLayout::centreY;

void drawField(screen::Raster& raster) {
    // The circle comes first because the fill spreads from its seed until it meets this same
    // colour; without a closed ring it would run out over the screen.
    screen::drawCircle(raster, centreX, centreY, FieldLayout::fieldRadius, ViewColours::field);
    screen::floodFill(raster, FieldLayout::fillSeedX, FieldLayout::fillSeedY, ViewColours::field,
                      ViewColours::field);
}

// A pole line given by its end offsets from the field centre: the start point,
// then the line from it to the outer end.
void drawPoleLine(screen::Raster& raster, int startX, int startY, int endX, int endY,
                  std::uint8_t colour) {
    screen::setPixel(raster, centreX + startX, centreY + startY, colour);
    screen::drawLine(raster, centreX + startX, centreY + startY, centreX + endX, centreY + endY,
                     colour);
}

bool poleLineMoved(const ViewGeometry& geometry, const ViewMemory& memory) {
    return geometry.poleStartX != memory.poleStartX || geometry.poleStartY != memory.poleStartY ||
           geometry.poleEndX != memory.poleEndX || geometry.poleEndY != memory.poleEndY;
}

void eraseMoved(const ViewSettings& settings, const ViewGeometry& geometry, ViewMemory& memory,
                screen::Raster& raster) {
    if (settings.preserve) {
        return;
    }
    // Going from radius 12 to 13 paints the circle of 12 over. The radius is remembered here, not
    // in drawMars, so the early return above leaves it as it was.
    if (memory.discRadiusPixels != geometry.discRadiusPixels) {
        screen::drawCircle(raster, centreX, centreY, memory.discRadiusPixels, ViewColours::field);
        memory.discRadiusPixels = geometry.discRadiusPixels;
    }
    if (poleLineMoved(geometry, memory)) {
        drawPoleLine(raster, memory.poleStartX, memory.poleStartY, memory.poleEndX,
                     memory.poleEndY, ViewColours::field);
    }
    // After a full redraw the old moons are already gone, and on the first one their remembered
    // place is still (0, 0), where erasing would colour a corner pixel outside the field.
    if (!settings.fullRedraw) {
        screen::setPixel(raster, memory.phobosX, memory.phobosY, ViewColours::field);
        screen::setPixel(raster, memory.deimosX, memory.deimosY, ViewColours::field);
    }
}

void drawMars(const ViewGeometry& geometry, ViewMemory& memory, screen::Raster& raster) {
    // Drawn again even when the radius is unchanged, since erasing a moon or the pole line may
    // have taken pixels out of the outline.
    if (geometry.discInRange) {
        screen::drawCircle(raster, centreX, centreY, geometry.discRadiusPixels,
                           ViewColours::outline);
    }
    memory.poleStartX = geometry.poleStartX;
    memory.poleStartY = geometry.poleStartY;
    memory.poleEndX = geometry.poleEndX;
    memory.poleEndY = geometry.poleEndY;
    if (geometry.poleLineInRange) {
        drawPoleLine(raster, geometry.poleStartX, geometry.poleStartY, geometry.poleEndX,
                     geometry.poleEndY, ViewColours::poleLine);
    }
}

void drawMoons(const ViewGeometry& geometry, ViewMemory& memory, screen::Raster& raster) {
    // The moons come last so that they lie over the outline and the pole line; where both share a
    // pixel, they have the same colour.
    screen::setPixel(raster, geometry.phobos.x, geometry.phobos.y, ViewColours::moon);
    screen::setPixel(raster, geometry.deimos.x, geometry.deimos.y, ViewColours::moon);
    memory.phobosX = geometry.phobos.x;
    memory.phobosY = geometry.phobos.y;
    memory.deimosX = geometry.deimos.x;
    memory.deimosY = geometry.deimos.y;
}

}  // namespace

void drawView(const ViewSettings& settings, const ephemeris::Sky& sky, ViewGeometry& geometry,
              ViewMemory& memory, screen::Raster& raster) {
    geometry.deimos = placeMoon(settings.imageScale, sky.deimos);
    geometry.phobos = placeMoon(settings.imageScale, sky.phobos);
    if (settings.fullRedraw) {
        drawField(raster);
    }
    computeDiscAndPole(settings.imageScale, sky.mars, sky.orientation, geometry);
    eraseMoved(settings, geometry, memory, raster);
    drawMars(geometry, memory, raster);
    drawMoons(geometry, memory, raster);
}

}  // namespace vantrill::view
