/*
 * Checks how a list of arguments becomes either a request that can be run or a refusal with a
 * one-line problem. The tests hand their arguments to readCommandLine, directly or through read;
 * the request's fields count only when the action is run, and the problem only for a refusal.
 * Accepted forms and defaults come first, then the limit on rows, then help and version, and last
 * a table of bad inputs with a piece of the message that each must give.
 */
#include "table/command_line.hpp"
#include "tools/ut_text.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace vantrill::table {

namespace {

// The vector gives the reader one contiguous list. It holds views, not copies, so the arguments
// have to outlive the call, as string literals do.
CommandLine read(std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> list(arguments);
    return readCommandLine(list);
}

TEST(TableCommandLine, ReadsARequest) {
    const CommandLine line = read({"--from", "2025-01-16T00:00", "--to=2025-01-17T00:00Z",
                                   "--step", "30s", "--format", "csv"});
    ASSERT_EQ(line.action, CommandLine::Action::run) << line.problem;
    EXPECT_EQ(line.request.from, vantrill::testing::utMomentOf("2025-01-16T00:00"));
    EXPECT_EQ(line.request.to, vantrill::testing::utMomentOf("2025-01-17T00:00"));
    EXPECT_EQ(line.request.stepSeconds, 30);
    EXPECT_EQ(line.request.format, moments::OutputFormat::csv);
    EXPECT_FALSE(line.request.elongations);
    // Steps of 30 seconds put rows on half minutes, which hours and minutes alone cannot show; the
    // ten-minute default further down gives false.
    EXPECT_TRUE(momentsNeedSeconds(line.request));
}

// --night with a date takes the place of --from and --to here, so a request without those two
// still runs.
TEST(TableCommandLine, ASiteTypedWithSpacesAndNoQuotes) {
    // The shell splits "--site 52.52, 13.405 34m" into three arguments.
    const CommandLine line = read({"--site", "52.52,", "13.405", "34m", "--zone", "UTC", "--night",
                                   "2025-01-16"});
    ASSERT_EQ(line.action, CommandLine::Action::run) << line.problem;
    // The longitude comes from the second piece and the height from the third, so these two show
    // that all three were joined into one site.
    EXPECT_DOUBLE_EQ(line.request.site.site->longitude, 13.405);
    EXPECT_DOUBLE_EQ(line.request.site.site->height, 34);
    // What follows an option's value is still refused.
    EXPECT_EQ(read({"--zone", "UTC", "52.52", "--from", "2025-01-16"}).problem,
              "unexpected argument '52.52'");
}

TEST(TableCommandLine, ReadsFromAndToByOneReaderWithOrWithoutAZone) {
    // The same moments in UT and in a zone of offset 0, lower-case t and z
    // as well; a date alone stands for its whole day.
    for (const std::string_view zone : {"", "UTC"}) {
        std::vector<std::string_view> arguments{"--from", "2025-01-16t06:00z", "--to", "2025-01-17"};
        if (!zone.empty()) {
            arguments.insert(arguments.end(), {"--zone", zone});
        }
        const CommandLine line = readCommandLine(arguments);
        ASSERT_EQ(line.action, CommandLine::Action::run) << line.problem;
        EXPECT_EQ(line.request.from, vantrill::testing::utMomentOf("2025-01-16T06:00")) << zone;
        // A date alone as --to runs to the end of that day, which is midnight of the next:
        // 2025-01-17 becomes 2025-01-18T00:00.
        EXPECT_EQ(line.request.to, vantrill::testing::utMomentOf("2025-01-18T00:00")) << zone;
    }
}

TEST(TableCommandLine, DefaultsToTenMinuteTextRows) {
    // Both ends are the same moment, which is allowed; a --to before --from is refused.
    const CommandLine line = read({"--from", "2025-01-16T00:00", "--to", "2025-01-16T00:00"});
    ASSERT_EQ(line.action, CommandLine::Action::run) << line.problem;
    EXPECT_EQ(line.request.stepSeconds, 600);
    EXPECT_EQ(line.request.format, moments::OutputFormat::text);
    EXPECT_FALSE(line.request.elongations);
    EXPECT_FALSE(momentsNeedSeconds(line.request));
}

TEST(TableCommandLine, ReadsTheKindOfElongations) {
    // Without a value --elongations means separation. With the svg format the option sets the kind
    // but elongations stays false, since the output is still a chart and not a list.
    const struct {
        std::vector<std::string_view> extra;
        bool listed;
        moments::ElongationKind kind;
    } cases[] = {
        {{"--elongations"}, true, moments::ElongationKind::separation},
        {{"--elongations=separation"}, true, moments::ElongationKind::separation},
        {{"--elongations=east-west", "--format", "csv"}, true, moments::ElongationKind::eastWest},
        {{"--format=svg"}, false, moments::ElongationKind::separation},
        {{"--format=svg", "--elongations=east-west"}, false, moments::ElongationKind::eastWest},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> arguments{"--from", "2025-01-16T00:00", "--to",
                                                "2025-01-17T00:00"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const CommandLine line = readCommandLine(arguments);
        ASSERT_EQ(line.action, CommandLine::Action::run) << line.problem;
        EXPECT_EQ(line.request.elongations, c.listed) << c.extra.front();
        EXPECT_EQ(line.request.elongationKind, c.kind) << c.extra.front();
    }
}

TEST(TableCommandLine, TakesTablesUpToTheLimitAndElongationsOverTheWholeCalendar) {
    // 10,000,000 rows exactly: 9,999,999 steps of a minute.
    const CommandLine largest = read({"--from", "2000-01-01T00:00", "--to", "2019-01-05T10:39",
                                      "--step", "1m"});
    ASSERT_EQ(largest.action, CommandLine::Action::run) << largest.problem;
    // Both ends count as rows. The range is 6,944 days and 639 minutes, 9,999,999 minutes in all,
    // so one row more than that is the limit exactly and a --to one minute later is refused.
    EXPECT_EQ(rowCount(largest.request), RequestLimits::maximumRows);
    const CommandLine oneMore = read({"--from", "2000-01-01T00:00", "--to", "2019-01-05T10:40",
                                      "--step", "1m"});
    EXPECT_EQ(oneMore.action, CommandLine::Action::refuse);
    EXPECT_NE(oneMore.problem.find("10,000,001 rows"), std::string::npos) << oneMore.problem;
    // At the default step of ten minutes this range would be 525,949,200 rows, far over the limit;
    // a list of elongations is not held to it.
    const CommandLine calendar = read({"--from", "0000-01-01T00:00", "--to", "9999-12-31T23:59",
                                       "--elongations"});
    EXPECT_EQ(calendar.action, CommandLine::Action::run) << calendar.problem;
}

TEST(TableCommandLine, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(read({"--help"}).action, CommandLine::Action::help);
    // The unknown option comes first and would be refused alone, so the search for help cannot
    // stop at the first bad argument.
    EXPECT_EQ(read({"--bogus", "-h"}).action, CommandLine::Action::help);
    EXPECT_EQ(read({"--from", "nonsense", "--version"}).action, CommandLine::Action::version);
    EXPECT_NE(usageText().find("--elongations"), std::string::npos);
}

TEST(TableCommandLine, RefusesBadInputNamingWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* problemMentions;
    };
    const std::string_view from = "2025-01-16T00:00";
    const std::string_view to = "2025-01-17T00:00";
    // Each row gives the arguments and a part of the message. The 200 years from 1900 are 73,049
    // days, or 105,190,560 minutes and one row more; steps of 10 minutes would still give
    // 10,519,057 rows and steps of 11 minutes 9,562,779, which is why the advice is 11m. A second
    // --from is refused even with the same value.
    const Case cases[] = {
        {{}, "--from is missing"},
        {{"--from", from}, "--to is missing"},
        {{"--to", to}, "--from is missing"},
        {{"--from", "2025-01-16T", "--to", to}, "--from: '2025-01-16T' is not a moment"},
        {{"--from", from, "--to", "2025-02-30T00:00"}, "--to: '2025-02-30T00:00' has no day 30"},
        // now is 1970-01-01T00:00 here.
        {{"--from", "now", "--to", "1969-12-31T00:00"}, "--to 1969-12-31T00:00 is before --from now"},
        {{"--from", "2025-13-01", "--to", to}, "--from: '2025-13-01' has no month 13"},
        {{"--from", to, "--to", from}, "--to 2025-01-16T00:00 is before --from"},
        {{"--from", from, "--to", to, "--step", "0m"}, "--step: '0m' is zero"},
        {{"--from", from, "--to", to, "--step", "-10m"}, "--step: '-10m' is negative"},
        {{"--from", from, "--to", to, "--step", "10"}, "--step: '10' is not a step"},
        {{"--from", from, "--to", to, "--format", "xml"}, "unknown format 'xml'"},
        {{"--from", from, "--to", to, "--bogus"}, "unknown option '--bogus'"},
        {{"--from", from, "--to", to, "-x"}, "unknown option '-x'"},
        {{"--from", from, "--to", to, "extra"}, "unexpected argument 'extra'"},
        {{"--from", from, "--to"}, "--to needs a value"},
        {{"--from", from, "--to", to, "--elongations=yes"}, "--elongations: unknown kind 'yes'"},
        {{"--from", from, "--to", to, "--from", from}, "--from is given twice"},
        {{"--from", from, "--to", to, "--format", "csv", "--format=json"}, "--format is given twice"},
        {{"--from", from, "--to", to, "--elongations", "--elongations"}, "--elongations is given twice"},
        {{"--from", from, "--to", to, "--elongations", "--step", "1m"},
         "--step does not apply to --elongations"},
        {{"--from", from, "--to", to, "--step", "6h", "--format", "svg"},
         "--step does not apply to the svg chart"},
        {{"--from", "1900-01-01T00:00", "--to", "2100-01-01T00:00", "--step", "1m"},
         "would give 105,190,561 rows, more than the 10,000,000 a table may have; ask for a "
         "shorter range or a longer step (--step 11m or more"},
        {{"--from", "0000-01-01T00:00", "--to", "9999-12-31T23:59", "--step", "1s"},
         "315,569,519,941 rows"},
        {{"--from", "2000-01-01T00:00", "--to", "2100-01-01T00:00", "--format", "svg"},
         "the chart of this range would have 52,596,004 points, more than the 10,000,000"},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::refuse) << c.problemMentions;
        // Looks for a part of the message, so the words around it may change without breaking the
        // test.
        EXPECT_NE(line.problem.find(c.problemMentions), std::string::npos)
            << "expected '" << c.problemMentions << "' in: " << line.problem;
        EXPECT_EQ(line.problem.find('\n'), std::string::npos) << line.problem;
    }
}

}  // namespace
}  // namespace vantrill::table
