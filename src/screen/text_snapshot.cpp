/*
 * Writes the character grid as UTF-8 text, one line per row, without colours or raster.
 */
#include "screen/text_snapshot.hpp"

#include "screen/code_page_437.hpp"
#include "text/utf8_scan.hpp"

namespace vantrill::screen {

std::string textSnapshot(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= TextGridSize::rows; ++row) {
        for (int column = 1; column <= TextGridSize::columns; ++column) {
            text::appendUtf8(text, unicodeFromCodePage437(screen.cell(row, column).character));
        }
        // Trailing blanks stay: all 80 cells precede the newline.
        text += '\n';
    }
    return text;
}

}  // namespace vantrill::screen
