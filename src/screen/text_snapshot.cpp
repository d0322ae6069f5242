#include "screen/text_snapshot.hpp"

#include "screen/code_page_437.hpp"
#include "screen/utf8_codec.hpp"

namespace vantrill::screen {

std::string textSnapshot(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= TextGridSize::rows; ++row) {
        for (int column = 1; column <= TextGridSize::columns; ++column) {
            appendUtf8(unicodeFromCodePage437(screen.cell(row, column).character), text);
        }
        text += '\n';
    }
    return text;
}

}  // namespace vantrill::screen
