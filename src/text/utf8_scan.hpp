// Reading a byte string as UTF-8 one character at a time, for the writers
// that must hand on valid UTF-8 whatever bytes they are given.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrill::text {

// One step through the bytes: the character that starts at a position and
// how many bytes it takes. A byte that starts no well-formed sequence
// (a stray continuation byte, an overlong form, a surrogate, a code point
// above U+10FFFF, a sequence cut short) gives valid == false, the code point
// U+FFFD, and the length of the longest start of a well-formed sequence
// there (at least 1), so that each ill-formed part stands for one
// replacement character, as Unicode recommends.
struct Utf8Step {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

// Reads: text[at], at < text.size().
Utf8Step utf8StepAt(std::string_view text, std::size_t at);

// Appends a code point (up to U+10FFFF, no surrogate) in UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace vantrill::text
