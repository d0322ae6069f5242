// Reading a number from the start of a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrill::text {

struct NumberReading {
    double value = 0;        // 0 when no digit was read
    bool anyDigit = false;   // whether a digit was read
    std::size_t end = 0;     // index of the first character not taken (blanks
                             // after the number are taken)
};

// Reads an optional sign, digits with at most one point and an optional
// exponent ("E" or "D", either case, with an optional sign and digits; only
// after a digit). Digits beyond the double range give an infinity or zero.
// Blanks, tabs, line feeds and carriage returns are skipped wherever they
// stand, also between digits. Stops at the first character that cannot
// continue the number.
NumberReading readNumber(std::string_view text);

// The value of the number at the start of the text; 0 when there is none.
double parseNumber(std::string_view text);

}  // namespace vantrill::text
