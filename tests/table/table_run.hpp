// vantrill-table run in-process on the arguments a user gives it, with TZ
// set to tz (UTC unless given) at the moment 0: what it writes to standard
// output.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "table/command_line.hpp"
#include "table/write_table.hpp"

namespace vantrill::table::testing {

inline std::string runTable(std::vector<std::string_view> arguments, const char* tz = "UTC") {
    const CommandLine line = readCommandLine(arguments, night::SiteContext{tz, 0});
    EXPECT_EQ(line.action, CommandLine::Action::run) << line.problem;
    std::ostringstream out;
    writeRequested(line.request, out);
    return out.str();
}

}  // namespace vantrill::table::testing
