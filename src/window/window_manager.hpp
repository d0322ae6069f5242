// What the window manager of the window's screen does for it.
#pragma once

#include <SDL.h>

namespace vantrill::window {

// Whether asking for full screen is answered: on X11, whether a window
// manager runs (_NET_SUPPORTING_WM_CHECK on the root window) and lists
// _NET_WM_STATE_FULLSCREEN among what it supports (_NET_SUPPORTED); with no
// window manager, or one such as twm that does not know the request, SDL
// would take the window as full screen while it keeps its size. On any
// other video system, yes.
bool windowManagerShowsFullScreen(SDL_Window* window);

}  // namespace vantrill::window
