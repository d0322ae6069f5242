// Text for xml and svg: the five predefined entities, the characters xml
// cannot hold and ill-formed UTF-8 replaced, everything else as it is.
#include "text/xml_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrill::text {
namespace {

TEST(XmlText, EscapesAndRepairs) {
    struct Case {
        const char* name;
        std::string given;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"plain", "Phobos and Deimos", "Phobos and Deimos"},
        {"the five entities", "<a href=\"x\">&'</a>", "&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;"},
        {"an entity already written is escaped again", "&amp;", "&amp;amp;"},
        {"tab, line feed and carriage return stay", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"other control characters are replaced", std::string("a\x01\x1b\0z", 5),
         "a\uFFFD\uFFFD\uFFFDz"},
        {"U+FFFE and U+FFFF are replaced", "\xef\xbf\xbe\xef\xbf\xbf", "\uFFFD\uFFFD"},
        {"valid characters stay", "\u00b0 \u2212 \U0001F52D", "\u00b0 \u2212 \U0001F52D"},
        {"a stray continuation byte", "\x80", "\uFFFD"},
        {"a sequence cut short before an entity", "\xe2\x82<", "\uFFFD&lt;"},
        {"a surrogate", "\xed\xbf\xbf", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xmlText(c.given), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace vantrill::text
