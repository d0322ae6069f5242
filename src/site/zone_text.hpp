// The texts of a zone (its name, its abbreviations) as every output shows
// them: zone files and paths may hold any bytes.
#pragma once

#include <string>
#include <string_view>

namespace vantrill::site {

// The bytes as UTF-8 text that can be shown: each well-formed UTF-8
// character kept, except the control characters (U+0000..U+001F, U+007F
// and U+0080..U+009F); each of those, and each ill-formed part (a byte that
// begins no well-formed character, overlong forms, surrogates and code
// points beyond U+10FFFF among them, or the start of a sequence cut short),
// replaced by one U+FFFD, the replacement character, as the writers of
// json and svg text replace them.
std::string printableZoneText(std::string_view bytes);

}  // namespace vantrill::site
