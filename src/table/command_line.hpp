// The command line of vantrill-table.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "table/table_request.hpp"

namespace vantrill::table {

struct CommandLine {
    enum class Action {
        run,      // write what request asks for
        help,     // print usageText
        version,  // print the version
        refuse,   // print problem: the arguments are wrong
    };
    Action action = Action::refuse;
    TableRequest request;
    std::string problem;  // one line naming what is wrong
};

// Reads the arguments after the program's name. Options take their value as
// the next argument or after "=": --from MOMENT, --to MOMENT, --step STEP,
// --format text|csv|json|svg; and the flags --elongations, --help, --version.
// --help and --version win over everything else. A later option overrides
// an earlier one of the same name.
CommandLine readCommandLine(std::span<const std::string_view> arguments);

// The text that --help prints.
std::string usageText();

}  // namespace vantrill::table
