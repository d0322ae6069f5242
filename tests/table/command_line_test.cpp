#include "table/command_line.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace vantrill::table {
namespace {

CommandLine read(std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> list(arguments);
    return readCommandLine(list);
}

TEST(TableCommandLine, ReadsARequest) {
    const CommandLine line = read({"--from", "2025-01-16T00:00", "--to=2025-01-17T00:00Z",
                                   "--step", "30s", "--format", "csv"});
    ASSERT_EQ(line.action, CommandLine::Action::run) << line.problem;
    EXPECT_EQ(line.request.from, *readUtMoment("2025-01-16T00:00").moment);
    EXPECT_EQ(line.request.to, *readUtMoment("2025-01-17T00:00").moment);
    EXPECT_EQ(line.request.stepSeconds, 30);
    EXPECT_EQ(line.request.format, OutputFormat::csv);
    EXPECT_FALSE(line.request.elongations);
    EXPECT_TRUE(momentsNeedSeconds(line.request));
}

TEST(TableCommandLine, DefaultsToTenMinuteTextRowsAndLetsALaterOptionWin) {
    const CommandLine line = read({"--from", "2025-01-16T00:00", "--to", "2025-01-16T00:00",
                                   "--format", "svg", "--format", "text", "--elongations"});
    ASSERT_EQ(line.action, CommandLine::Action::run) << line.problem;
    EXPECT_EQ(line.request.stepSeconds, 600);
    EXPECT_EQ(line.request.format, OutputFormat::text);
    EXPECT_TRUE(line.request.elongations);
    EXPECT_FALSE(momentsNeedSeconds(line.request));
}

TEST(TableCommandLine, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(read({"--help"}).action, CommandLine::Action::help);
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
    const Case cases[] = {
        {{}, "--from is missing"},
        {{"--from", from}, "--to is missing"},
        {{"--to", to}, "--from is missing"},
        {{"--from", "2025-01-16", "--to", to}, "--from: '2025-01-16' is not a moment"},
        {{"--from", from, "--to", "2025-02-30T00:00"}, "--to: '2025-02-30T00:00' has no day 30"},
        {{"--from", to, "--to", from}, "--to 2025-01-16T00:00 is before --from"},
        {{"--from", from, "--to", to, "--step", "0m"}, "--step: '0m' is zero"},
        {{"--from", from, "--to", to, "--step", "-10m"}, "--step: '-10m' is negative"},
        {{"--from", from, "--to", to, "--step", "10"}, "--step: '10' is not a step"},
        {{"--from", from, "--to", to, "--format", "xml"}, "unknown format 'xml'"},
        {{"--from", from, "--to", to, "--bogus"}, "unknown option '--bogus'"},
        {{"--from", from, "--to", to, "-x"}, "unknown option '-x'"},
        {{"--from", from, "--to", to, "extra"}, "unexpected argument 'extra'"},
        {{"--from", from, "--to"}, "--to needs a value"},
        {{"--from", from, "--to", to, "--elongations=yes"}, "--elongations takes no value"},
        {{"--from", from, "--to", to, "--elongations", "--format", "svg"}, "--elongations lists"},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::refuse) << c.problemMentions;
        EXPECT_NE(line.problem.find(c.problemMentions), std::string::npos)
            << "expected '" << c.problemMentions << "' in: " << line.problem;
        EXPECT_EQ(line.problem.find('\n'), std::string::npos) << line.problem;
    }
}

}  // namespace
}  // namespace vantrill::table
