// Where the panel shows the magnification, and which magnifications fit
// there.
#pragma once

#include <string_view>

namespace vantrill::view {

// Where the panel shows the magnification on a full redraw: this text from
// row 23, column 50, then the magnification shown in the free format with its
// trailing blank, then a new line.
struct MagnificationPlace {
    static constexpr int row = 23;
    static constexpr int column = 50;
    static constexpr std::string_view lead = "magnification of about ";
};

// Whether the magnification shown fits on row 23 behind its lead text, which
// ends at column 72: its free-format text and trailing blank take at most
// 8 columns. A longer one would be moved to row 24 by the console's fit rule,
// and its new line would then scroll the whole screen; the entries refuse
// such magnifications, and the panel is never given one.
bool magnificationFitsPanel(float magnification);

}  // namespace vantrill::view
