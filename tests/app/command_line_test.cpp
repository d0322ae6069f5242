/*
 * Tests the command line by calling its handler directly and comparing the status, the chosen
 * model and the text written to each stream. A helper builds the argument array and gathers the
 * results, so each test only states arguments and expectations. The refusal and model tests go
 * through tables of named cases, and the name is printed when a case fails.
 */
#include "command_line.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace vantrill::driver {
namespace {

struct CommandLineRun {
    // Empty when the handler leaves the program to run on; otherwise the exit status.
    std::optional<int> status;
    // A view that is read after run() has destroyed its options, so the name must not be stored
    // inside them.
    std::string_view model;
    std::string out;
    std::string err;
};

// Takes the arguments by value because it puts the program name in front of them. That happens
// before any pointer is taken: argv points into these strings, and a later insertion could leave
// the pointers dangling.
CommandLineRun run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "vantrill");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // Ends the array with a null pointer, as main's argv ends. The count passed leaves it out: for
    // --help the count is 2 and argv holds 3 pointers.
    argv.push_back(nullptr);
    CommandLineRun result;
    std::ostringstream out;
    std::ostringstream err;
    ProgramOptions options;
    result.status =
        handleCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err, options);
    // Read after a refusal too, so options must hold a model whatever the arguments were.
    result.model = options.model->name();
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(CommandLine, WithoutArgumentsTheProgramRunsAndNothingIsWritten) {
    const CommandLineRun result = run({});
    EXPECT_FALSE(result.status.has_value());
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

TEST(CommandLine, VersionPrintsTheProgramNameAndTheBuildVersion) {
    const CommandLineRun result = run({"--version"});
    // An empty status is not equal to 0, so this also fails if the program would go on to run.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // regex_match must cover the whole output, so an extra line or a missing newline fails.
    EXPECT_TRUE(std::regex_match(result.out, std::regex("vantrill [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << result.out;
}

TEST(CommandLine, HelpNamesEveryCommandKeyAndEnvironmentVariable) {
    const CommandLineRun result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Searching backwards from position 0 can match only at the start, so the usage line must come
    // first.
    EXPECT_EQ(result.out.rfind("Usage: vantrill [--model classic|precise] | -h | --help | --version\n", 0), 0u);
    for (const char key : std::string("adehpqtx")) {
        // The line break and the spacing tie the letter to its own row in the key list; the same
        // letter inside a word does not count.
        const std::string keyLine = std::string("\n  ") + key + "   ";
        EXPECT_NE(result.out.find(keyLine), std::string::npos) << "key " << key;
    }
    for (const char* variable : {"VANTRILL_DISPLAY", "VANTRILL_CLOCK", "VANTRILL_SNAP_DIR"}) {
        // The space after the name keeps a longer name that begins the same way from matching.
        EXPECT_NE(result.out.find(std::string("\n  ") + variable + " "), std::string::npos)
            << variable;
    }
}

TEST(CommandLine, ShortHelpIsTheSameAsHelp) {
    const CommandLineRun shortHelp = run({"-h"});
    const CommandLineRun longHelp = run({"--help"});
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.err, "");
    EXPECT_EQ(shortHelp.out, longHelp.out);
    // Two empty texts would be equal as well, so a phrase from the help is looked for too.
    EXPECT_NE(shortHelp.out.find("Universal Time"), std::string::npos);
}

TEST(CommandLine, HelpFitsAnEightyColumnTerminal) {
    std::istringstream lines(run({"--help"}).out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // 79 leaves the last column free. size() counts bytes, so a character outside ASCII would
        // count more than once.
        EXPECT_LE(line.size(), 79u) << "line " << count << ": " << line;
        // A tab is one byte but can take up to eight columns, which the length check would miss.
        EXPECT_EQ(line.find('\t'), std::string::npos) << "line " << count;
    }
    // Without this an empty help text would pass, as the loop would check nothing.
    EXPECT_GT(count, 10);
}

TEST(CommandLine, AnyOtherArgumentIsRefusedByNameWithStatus2) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* refused;
    };
    // The rows with --help or --version first show that the whole line is checked before anything
    // is printed: the second argument is refused and the output stays empty. Where several
    // arguments could be refused, the first one is named.
    const std::vector<Case> cases{
        {"unknown option", {"--frobnicate"}, "--frobnicate"},
        {"short version is not taken", {"-v"}, "-v"},
        {"short help takes no second argument", {"-h", "--help"}, "--help"},
        {"options are case sensitive", {"--Help"}, "--Help"},
        {"a plain word", {"1988"}, "1988"},
        {"an empty argument", {""}, ""},
        {"a second option after help", {"--help", "--version"}, "--version"},
        {"a word after version", {"--version", "now"}, "now"},
        {"the first unknown is named", {"one", "--help"}, "one"},
    };
    for (const Case& c : cases) {
        const CommandLineRun result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        // The whole message is compared; the quotes make even an empty argument visible, as ''.
        EXPECT_EQ(result.err, std::string("vantrill: unexpected argument '") + c.refused +
                                  "'; try 'vantrill --help'\n")
            << c.name;
    }
}

TEST(CommandLine, ModelChoosesTheSkyOrIsRefusedWithTheNamesThereAre) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::optional<int> status;
        std::string_view model;
        const char* err;
    };
    // Both spellings of the option are covered, with a space and with an equals sign. The last row
    // shows that a valid model does not make a further argument acceptable, not even --help.
    const std::vector<Case> cases{
        {"no argument: the classic model", {}, std::nullopt, "classic", ""},
        {"precise as a second argument", {"--model", "precise"}, std::nullopt, "precise", ""},
        {"precise after an equals sign", {"--model=precise"}, std::nullopt, "precise", ""},
        {"classic named", {"--model", "classic"}, std::nullopt, "classic", ""},
        {"unknown model", {"--model", "exact"}, 2, "classic",
         "vantrill: --model: unknown model 'exact' (classic or precise)\n"},
        {"names are case sensitive", {"--model=Precise"}, 2, "classic",
         "vantrill: --model: unknown model 'Precise' (classic or precise)\n"},
        {"missing value", {"--model"}, 2, "classic",
         "vantrill: --model needs a value (classic or precise)\n"},
        {"a further argument", {"--model", "precise", "--help"}, 2, "precise",
         "vantrill: unexpected argument '--help'; try 'vantrill --help'\n"},
    };
    for (const Case& c : cases) {
        const CommandLineRun result = run(c.arguments);
        // Two empty optionals are equal, so the rows with nullopt check that the program would run
        // on.
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        // The model matters only when the program goes on to run, so it is compared only for the
        // accepted rows.
        if (!result.status) {
            EXPECT_EQ(result.model, c.model) << c.name;
        }
    }
}

}  // namespace
}  // namespace vantrill::driver
