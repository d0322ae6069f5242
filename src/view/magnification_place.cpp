/*
 * Compares the length of the formatted magnification with the columns left behind its lead text.
 */
#include "view/magnification_place.hpp"

#include <cstddef>

#include "figures/panel_figures.hpp"
#include "screen/screen.hpp"
#include "text/number_format.hpp"

namespace vantrill::view {

bool magnificationFitsPanel(float magnification) {
    const std::size_t trailingBlank = 1;
    const std::size_t firstFreeColumn =
        MagnificationPlace::column + MagnificationPlace::lead.size();
    // Columns count from 1, hence the + 1: with 73 the first free column of 80, 80 + 1 - 73 = 8.
    const std::size_t freeColumns = screen::TextGridSize::columns + 1 - firstFreeColumn;
    return text::formatFreeNumber(figures::magnificationShown(magnification)).size() + trailingBlank <=
           freeColumns;
}

}  // namespace vantrill::view
