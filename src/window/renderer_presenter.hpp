// The picture handed to an SDL renderer: scaled by the program into a
// streaming texture of the picture's size (only the rectangle that changed
// is written), which the renderer copies one to one into the window and
// shows, waiting for the display's refresh where it can (vsync).
#pragma once

#include <memory>

#include <SDL.h>

#include "window/picture_presenter.hpp"

namespace vantrill::window {

// A presenter drawing with the renderer, which it takes over and destroys.
// The window outlives it.
std::unique_ptr<PicturePresenter> openRendererPresenter(SDL_Renderer* renderer);

}  // namespace vantrill::window
