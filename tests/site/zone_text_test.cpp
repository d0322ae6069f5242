// A zone's texts made printable: every byte sequence becomes well-formed
// UTF-8 without control characters, the same text for every output.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "site/time_zone.hpp"
#include "site/zone_text.hpp"

namespace vantrill::site {
namespace {

// U+FFFD, the replacement character, in UTF-8. An expected text repeats it once for each unit
// given up, so the cases fix the number of marks as well as their place.
const std::string replacement = "\xEF\xBF\xBD";

TEST(ZoneText, BytesBecomePrintableUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // Bytes that begin a well-formed sequence but are cut short share one mark: E2 82 gives one.
    // Where the second byte cannot follow the first, every byte gets its own: A0 may not follow
    // ED, so ED A0 80 gives three. The NUL is appended as a separate string because a plain
    // literal would end at it.
    const Case cases[] = {
        {"ASCII", "CEST", "CEST"},
        {"markup and quotes are kept", "<+0330>\"&", "<+0330>\"&"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8D", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8D"},
        {"the last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"C0 controls and DEL", std::string("A\x01\x1F\x7F", 4) + std::string(1, '\0'),
         "A" + replacement + replacement + replacement + replacement},
        {"C1 controls", "\xC2\x80\xC2\x9F\xC2\xA0", replacement + replacement + "\xC2\xA0"},
        {"stray bytes", "\xFF\xFE\xFD", replacement + replacement + replacement},
        {"a lone continuation", "a\x80z", "a" + replacement + "z"},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", replacement + replacement + replacement + replacement + replacement},
        {"a surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"cut short at the end: one part", "ok\xE2\x82", "ok" + replacement},
        {"cut short before ASCII", "\xE2\x82Z\xF0\x9F\x8C", replacement + "Z" + replacement},
    };
    for (const Case& c : cases) {
        // The case's name is printed on failure, since all the cases share this one line.
        EXPECT_EQ(printableZoneText(c.bytes), c.text) << c.what;
    }
}

TEST(ZoneText, AZoneFilesAbbreviationIsReadPrintable) {
    const ZoneReading reading =
        readZone("abbreviation_bytes", std::string(VANTRILL_TEST_DATA_DIR) + "/zones");
    // ASSERT rather than EXPECT: the test must stop here without a zone, as the next check
    // dereferences it.
    ASSERT_TRUE(reading.zone) << reading.problem;
    EXPECT_EQ(reading.zone->periodAt(0).abbreviation,
              replacement + "A" + replacement + "B\"<&>\xC3\xA9");
}

}  // namespace
}  // namespace vantrill::site
