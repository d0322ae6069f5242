// A text as one field of a csv line (RFC 4180).
#pragma once

#include <string>
#include <string_view>

namespace vantrill::text {

// The text as it stands when it holds no comma, double quote or line
// break; else between double quotes, each double quote doubled.
std::string csvField(std::string_view text);

}  // namespace vantrill::text
