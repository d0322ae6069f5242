// Checks of parseNumber and readNumber on one arbitrary text.
#pragma once

#include <string_view>

namespace vantrill::fuzzing {

// Aborts unless: the reading ends within the text; no digit gives 0; the
// value is that of the same text with its blanks removed; and it is the
// correctly rounded value of the characters taken, as std::strtod reads them
// once blanks are dropped and "D" is written "E".
void checkNumberReading(std::string_view text);

}  // namespace vantrill::fuzzing
