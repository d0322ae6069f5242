// The two fixed number formats: the free format and the numeric pictures.
//
// Both work on the exact decimal expansion of the binary value and round it
// half up (a first dropped digit of 5 or more rounds the magnitude up).
// An infinity or NaN, which has no digits, is written as "INF" or "NAN"
// (behind the sign place, or behind the "%" of a picture).
#pragma once

#include <string>
#include <string_view>

namespace vantrill::text {

// The free format with 7 significant digits and an "E" exponent: a sign
// place ("-" or a blank), then the digits, e.g. " 5", "-1.5", " .05",
// " 1E+07". No trailing blank: printNumber adds it.
std::string formatFreeNumber(float value);

// The same with 16 significant digits and a "D" exponent.
std::string formatFreeNumber(double value);

// A value through a numeric picture such as "##.#", "###.#" or "+##.#":
// exactly as wide as the picture when it fits, otherwise "%" followed by the
// sign and all the digits, however many positions more they need. A picture
// is an optional "+", one or more "#", a "." and one or more "#".
std::string formatPicture(std::string_view picture, double value);

}  // namespace vantrill::text
