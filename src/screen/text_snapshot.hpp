// The character grid of a screen as text.
#pragma once

#include <string>

#include "screen/screen.hpp"

namespace vantrill::screen {

// The 25 rows of the grid, each as its 80 characters followed by a line
// feed, in UTF-8: each code page 437 character as the Unicode character it
// shows (248 as "°", character 0 as a blank). Attributes and the raster are
// not part of it.
std::string textSnapshot(const Screen& screen);

}  // namespace vantrill::screen
