// Which sky model each output takes and how it says so: the classic model
// by default for rows, elongations and charts, whose outputs stay as they
// were; the precise one by default for the night plan; --model for either.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "table/command_line.hpp"
#include "table_run.hpp"

namespace vantrill::table {
namespace {

std::string run(std::vector<std::string_view> arguments) { return testing::runTable(arguments); }

// Takes the first list by value and appends to that copy, so the shared lists below stay unchanged
// from test to test. The added options come last.
std::vector<std::string_view> with(std::vector<std::string_view> arguments,
                                   std::vector<std::string_view> more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The views point at string literals, which last for the whole program. The lists leave out
// --model, so that each test can compare the default with a named choice.
const std::vector<std::string_view> rows{"--from", "2003-08-27T00:00", "--to", "2003-08-27T01:00"};
const std::vector<std::string_view> elongations{"--from", "2003-08-27T00:00", "--to",
                                                "2003-08-28T00:00", "--elongations"};
const std::vector<std::string_view> night{"--site", "52.52,13.405,34", "--zone", "Europe/Berlin",
                                          "--night", "2025-01-16"};

// Each case runs three times. The default and the named classic output must match in full, and the
// marker must be missing from the classic output and present in the precise one, which shows that
// the marker tells the two apart.
TEST(ModelChoice, TheClassicOutputsNameNoModelAndThePreciseOnesDo) {
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        const char* said;  // what the precise output says and the classic one lacks
    };
    // The first two cases share their arguments: one looks for the header's last column and the
    // other for a record's last field. The comma before and the line break after tie each marker
    // to the end of a line. The text case passes no --format and so relies on the default.
    const std::vector<Case> cases{
        {"csv rows", with(rows, {"--format", "csv"}), ",model\n"},
        {"csv rows' field", with(rows, {"--format", "csv"}), ",precise\n"},
        {"json rows", with(rows, {"--format", "json"}), ",\"model\":\"precise\"}"},
        {"text rows", rows, "  model\n"},
        {"csv elongations", with(elongations, {"--format", "csv"}), ",precise\n"},
        {"tracker chart", with(rows, {"--format", "svg"}), " UT, precise sky</text>"},
    };
    for (const Case& c : cases) {
        const std::string classic = run(c.arguments);
        const std::string named = run(with(c.arguments, {"--model", "classic"}));
        const std::string precise = run(with(c.arguments, {"--model", "precise"}));
        EXPECT_EQ(named, classic) << c.name;
        EXPECT_EQ(classic.find(c.said), std::string::npos) << c.name;
        EXPECT_NE(precise.find(c.said), std::string::npos) << c.name << "\n" << precise;
    }
}

// The default is the reverse of the one above, and here both models are named in the output, so
// the classic plan is checked for its own name and not for the lack of one.
TEST(ModelChoice, TheNightPlanTakesThePreciseSkyUnlessTheClassicIsAskedFor) {
    const std::string plan = run(night);
    EXPECT_EQ(plan, run(with(night, {"--model", "precise"})));
    EXPECT_NE(plan.find("\nSky model: precise ("), std::string::npos) << plan;
    const std::string classic = run(with(night, {"--model", "classic"}));
    EXPECT_NE(classic.find("\nSky model: classic ("), std::string::npos) << classic;
    EXPECT_NE(run(with(night, {"--format", "json"})).find("\"model\":\"precise\""), std::string::npos);
    const std::string csv = run(with(night, {"--format", "csv", "--model", "classic"}));
    EXPECT_NE(csv.find(",best,model,reason\n"), std::string::npos) << csv;
    // A record with the model in the column before the last and an empty reason after it, matching
    // the header checked just above.
    EXPECT_NE(csv.find(",classic,\n"), std::string::npos) << csv;
    // The night is in January, so Berlin's zone shows as CET and not as summer time.
    EXPECT_NE(run(with(night, {"--format", "svg"})).find("(CET), precise sky</text>"),
              std::string::npos);
}

TEST(ModelChoice, AnUnknownModelIsRefusedWithTheNamesThereAre) {
    // "Precise" differs from a known name only in its capital, so it shows that case matters.
    for (const std::string_view value : {"exact", "", "Precise"}) {
        const CommandLine line =
            readCommandLine(with(rows, {"--model", value}), night::SiteContext{"UTC", 0});
        // The refusal comes back as data in the command line, and the message must repeat the
        // value as it was given.
        EXPECT_EQ(line.action, CommandLine::Action::refuse) << value;
        EXPECT_EQ(line.problem, "--model: unknown model '" + std::string(value) +
                                    "' (classic or precise)");
    }
}

}  // namespace
}  // namespace vantrill::table
