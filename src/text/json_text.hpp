// The json texts of the tables and the night plan: strings, the panel's
// figures and the unrounded values, each written by one rule.
#pragma once

#include <string>
#include <string_view>

namespace vantrill::text {

// A json string of any bytes, always valid json in valid UTF-8: the quote
// and the backslash escaped, the control characters below U+0020 as \b,
// \f, \n, \r, \t or \u00XX, each ill-formed part of the UTF-8 (see
// utf8StepAt) replaced by U+FFFD; every other character as it is.
// Writes: the string, with its quotes, at the end of out.
void appendJsonString(std::string& out, std::string_view text);
std::string jsonString(std::string_view text);

// A figure as the panel writes it ("12", "-0.3", "+12.5", " .05") as a json
// number: without a plus sign or blanks, with a 0 before a bare decimal
// point. A text that is no number (a figure too wide for its picture, such
// as "%123.4") becomes a json string instead.
// Writes: the number or string at the end of out.
void appendJsonFigure(std::string& out, std::string_view figure);
std::string jsonFigure(std::string_view figure);

// A value's shortest text ("1.5", "-2e-07", "inf", "nan") as a json number;
// an infinity or NaN, which json lacks, is null.
// Writes: the number or null at the end of out.
void appendJsonValue(std::string& out, std::string_view shortest);

}  // namespace vantrill::text
