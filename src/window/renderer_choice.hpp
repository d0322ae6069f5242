// How the window draws: chosen by measurement on machines with and without
// a graphics processor.
//
// Without one, SDL's renderers draw through Mesa's software OpenGL, which
// takes some 90 MiB of memory and a third of a core to animate, while the
// program's own drawing into the window's pixels, changed rectangles only,
// takes some 20 MiB and a few percent. With one, a renderer draws with it
// and waits for the display's refresh (vsync).
#pragma once

#include <filesystem>

namespace vantrill::window {

enum class WindowDrawing {
    ownPixels,  // the window surface, drawn by the program
    renderer,   // an SDL renderer, with vsync where it has it
};

// Reads: whether SDL_RENDER_DRIVER names a renderer (the user's choice is
// kept), and whether the machine has a graphics processor to draw with: a
// DRM render node (renderD*) in deviceDirectory, normally /dev/dri.
WindowDrawing chooseWindowDrawing(bool rendererNamed, const std::filesystem::path& deviceDirectory);

}  // namespace vantrill::window
