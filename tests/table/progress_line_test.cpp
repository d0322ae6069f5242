/*
 * Drives a progress line with a string stream in place of the terminal and checks the exact text
 * written. Carriage returns mark where one display replaces another, so the tests split or compare
 * on them.
 */
#include "table/progress_line.hpp"
#include "tools/ut_text.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vantrill::table {

namespace {

// The lines a terminal would show in turn: the text between carriage returns.
std::vector<std::string> shownLines(const std::string& written) {
    // Empty pieces are dropped, since a return at the very start or two in a row would otherwise
    // count as a line.
    std::vector<std::string> lines;
    std::istringstream in(written);
    for (std::string line; std::getline(in, line, '\r');) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(ProgressLine, RewritesItselfAtEachWholePercentAndIsErasedAtTheEnd) {
    const moments::UtMoment from = vantrill::testing::utMomentOf("2003-08-01T00:00");
    const moments::UtMoment to = vantrill::testing::utMomentOf("2003-08-11T00:00");  // 864,000 s: 8,640 s a percent
    std::ostringstream terminal;
    ProgressLine progress(terminal, "vantrill-table", from, to);
    // The first three offsets fall in 0% and the repeated 8,640 in 1%, so eight calls leave five
    // lines. 863,999 must show 99%, which means the percentage is cut down and not rounded.
    for (const std::int64_t seconds : {0, 100, 8'639, 8'640, 8'640, 432'000, 863'999, 864'000}) {
        progress.reach(moments::UtMoment{from.seconds + seconds});
    }
    // Taken before finish(), whose blanks would count as one more line.
    const std::vector<std::string> before = shownLines(terminal.str());
    EXPECT_EQ(before, (std::vector<std::string>{
                          "vantrill-table: 0% (2003-08-01)", "vantrill-table: 1% (2003-08-01)",
                          "vantrill-table: 50% (2003-08-06)", "vantrill-table: 99% (2003-08-10)",
                          "vantrill-table: 100% (2003-08-11)"}));
    progress.finish();
    const std::string all = terminal.str();
    const std::string longest = "vantrill-table: 100% (2003-08-11)";
    // The two extra characters are the returns on either side of the blanks. The last line is also
    // the longest, so blanks of its length cover the earlier ones.
    EXPECT_EQ(all.substr(all.size() - longest.size() - 2), '\r' + std::string(longest.size(), ' ') + '\r');
}

TEST(ProgressLine, WritesNothingWhenNothingWasReached) {
    std::ostringstream terminal;
    ProgressLine progress(terminal, "vantrill-table", moments::UtMoment{0}, moments::UtMoment{600});
    progress.finish();
    EXPECT_EQ(terminal.str(), "");
}

}  // namespace
}  // namespace vantrill::table
