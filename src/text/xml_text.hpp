// Text for an xml or svg document, in an element's content or an
// attribute's quotes.
#pragma once

#include <string>
#include <string_view>

namespace vantrill::text {

// Any bytes as xml character data in valid UTF-8: &, <, >, " and ' as the
// predefined entities, so that the text may stand in content and in either
// kind of attribute quotes; every character that xml 1.0 cannot hold even
// as a reference (the control characters other than tab, line feed and
// carriage return, U+FFFE, U+FFFF) and each ill-formed part of the UTF-8
// (see utf8StepAt) replaced by U+FFFD; every other character as it is.
// Writes: the text at the end of out.
void appendXmlText(std::string& out, std::string_view text);
std::string xmlText(std::string_view text);

}  // namespace vantrill::text
