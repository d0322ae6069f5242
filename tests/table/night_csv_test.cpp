// The night plan as csv: every line has the header's fields, quoted where a
// field holds a comma, and an empty part of the night says why in a
// why_empty line, as the text and json plans do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_run.hpp"

namespace vantrill::table {
namespace {

// The fields of each line, read as RFC 4180 reads them.
std::vector<std::vector<std::string>> csvLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                lines.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                lines.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            lines.back().emplace_back();
        } else if (c == '\n') {
            lines.emplace_back(1);
        } else {
            lines.back().back() += c;
        }
    }
    lines.pop_back();  // after the last line break
    return lines;
}

TEST(NightCsv, EveryLineHasTheHeadersFieldsAndEmptyPartsSayWhy) {
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        std::vector<std::string> why;  // moon column of each why_empty line, in order
        const char* reason;            // a part of the first reason
    };
    const std::vector<Case> cases{
        {"a full night", {"--site", "52.52,13.405,34", "--zone", "Europe/Berlin", "--night", "2025-01-16"}, {}, ""},
        {"the polar day", {"--site", "89.99,0", "--zone", "UTC", "--night", "2025-06-21"}, {""}, "polar day"},
        {"the conjunction", {"--site", "0,0", "--zone", "UTC", "--night", "2026-01-09"}, {""}, "near conjunction"},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "csv"});
        const auto lines = csvLines(testing::runTable(arguments));
        ASSERT_GT(lines.size(), 1u) << c.name;
        const std::vector<std::string>& header = lines.front();
        ASSERT_EQ(header.back(), "reason") << c.name;
        std::vector<std::string> why;
        std::string firstReason;
        for (const auto& line : lines) {
            EXPECT_EQ(line.size(), header.size()) << c.name << ": " << line.front();
            if (line.front() == "why_empty") {
                why.push_back(line[1]);
                firstReason = firstReason.empty() ? line.back() : firstReason;
            }
        }
        EXPECT_EQ(why, c.why) << c.name;
        EXPECT_NE(firstReason.find(c.reason), std::string::npos) << c.name << ": " << firstReason;
    }
}

}  // namespace
}  // namespace vantrill::table
