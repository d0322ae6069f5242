// The one reader of --from and --to, in UT: the forms it takes, and for
// each text it refuses a word that names the text and what is wrong with it.
#include <gtest/gtest.h>

#include <string>

#include "site/moment_text.hpp"
#include "site/time_zone.hpp"
#include "time/civil_time.hpp"

namespace vantrill::site {
namespace {

TEST(MomentTextWords, ReadsTheFormsInUtAndNamesWhatIsWrong) {
    struct Case {
        const char* text;
        bool accepted;
        const char* problemMentions;  // when refused
    };
    // Refusals come in three kinds. A text of the wrong shape, such as a one-digit month, is no
    // moment at all; a well-formed one with a field out of range has that field or the time limit
    // named; and whatever follows a complete time is taken for an offset, even ".5". 1900 has no
    // 29 February, being divisible by 100 but not by 400, while 2000 has one.
    const Case cases[] = {
        {"2025-01-16T00:00", true, ""},
        {"2025-01-16T00:00Z", true, ""},
        {"2025-01-16t23:59:59z", true, ""},
        {"2025-01-16T00:00+01:00", true, ""},
        {"2025-01-16", true, ""},
        {"2000-02-29T12:00", true, ""},
        {"0000-01-01T00:00", true, ""},
        {"9999-12-31T23:59:59", true, ""},
        {"1900-02-29T00:00", false, "has no day 29 in its month"},
        {"2025-02-30T00:00", false, "has no day 30 in its month"},
        {"2025-13-01T00:00", false, "has no month 13"},
        {"2025-00-10T00:00", false, "has no month 0"},
        {"2025-01-00T00:00", false, "has no day 0"},
        {"2025-01-16T24:00", false, "beyond 23:59:59"},
        {"2025-01-16T12:60", false, "beyond 23:59:59"},
        {"2025-01-16T12:00:60", false, "beyond 23:59:59"},
        {"2025-01-16 00:00", false, "is not a moment"},
        {"2025-1-16T00:00", false, "is not a moment"},
        {"2025-01-16T00:00:5", false, "is not a moment"},
        {"+2025-01-16T00:00", false, "is not a moment"},
        {"", false, "is not a moment"},
        {"2025-01-16T00:00ZZ", false, "the offset 'ZZ'"},
        {"2025-01-16T00:00:00x", false, "the offset 'x'"},
        {"2025-01-16T00:00:00.5", false, "the offset '.5'"},
    };
    // With a zone fixed at offset 0, a text without an offset is read in UT.
    const TimeZone utc = TimeZone::fixed(0, "UTC");
    for (const Case& c : cases) {
        const MomentTextReading reading = readMomentText(c.text, utc, 0);
        // The problem is printed too, so an unexpected refusal shows its reason.
        EXPECT_EQ(reading.read.has_value(), c.accepted) << c.text << ": " << reading.problem;
        if (!c.accepted) {
            EXPECT_NE(reading.problem.find(c.problemMentions), std::string::npos)
                << c.text << ": " << reading.problem;
            // The whole text must be quoted, not just the faulty part: for the offset 'ZZ' the
            // message has to hold both.
            EXPECT_NE(reading.problem.find("'" + std::string(c.text) + "'"), std::string::npos)
                << reading.problem;
        }
    }
    // The moments themselves: Z, an offset and a date alone.
    EXPECT_EQ(readMomentText("2025-01-16t06:00z", utc, 0).read->moment,
              timekeeping::secondsOf({2025, 1, 16, 6, 0, 0}));
    // An offset east of Greenwich is subtracted: 06:00 at +01:00 is 05:00 UT.
    EXPECT_EQ(readMomentText("2025-01-16T06:00+01:00", utc, 0).read->moment,
              timekeeping::secondsOf({2025, 1, 16, 5, 0, 0}));
    // A date alone also gives the end of its day, which is 00:00 of the next day and not 23:59:59.
    EXPECT_EQ(readMomentText("2025-01-16", utc, 0).read->dayEnd,
              timekeeping::secondsOf({2025, 1, 17, 0, 0, 0}));
}

}  // namespace
}  // namespace vantrill::site
