// Decoding UTF-8, for typed text and scripts (text/utf8_scan encodes it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrill::screen {

// Decodes the character that starts at text[index] and moves index past it.
// Returns nothing, and moves index past the first byte only, when the bytes
// there are not a well-formed UTF-8 character (a stray continuation byte, a
// truncated or overlong sequence, a surrogate, or a value above U+10FFFF).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& index);

}  // namespace vantrill::screen
