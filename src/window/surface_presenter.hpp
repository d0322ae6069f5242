// The picture drawn by the program into the window's own pixels (SDL's
// window surface, shared memory with the X server), updating only the
// rectangle that changed. No graphics library is loaded: the window stays
// small in memory, and a step of the animation costs a few rows of pixels.
// Presentation is not tied to the display's refresh.
#pragma once

#include <memory>

#include <SDL.h>

#include "window/picture_presenter.hpp"

namespace vantrill::window {

// A presenter for the window, or null when its surface has no 32-bit pixels
// (the caller then uses a renderer). The window outlives it.
std::unique_ptr<PicturePresenter> openSurfacePresenter(SDL_Window* window);

}  // namespace vantrill::window
