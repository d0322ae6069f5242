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

// Reads the arguments after the program's name. Options that take a value
// take it as the next argument or after "=": --from MOMENT, --to MOMENT,
// --step STEP, --format text|csv|json|svg; --elongations takes its kind only
// after "=" (--elongations=separation|east-west; alone: separation); --help
// (or -h) and --version take none. --help and --version win over everything
// else. Each option may be given once. Refused besides: a missing --from or
// --to, --to before --from, --step with --elongations or with the chart,
// --elongations with the chart, and a table of more than
// RequestLimits::maximumRows rows or a chart of more points.
// The site options (readSiteRequest) read the system's zone and now from
// context: --site LAT,LON[,HEIGHT], --zone ZONE, --night DATE|tonight,
// --min-altitude DEG, --sun-below DEG, --all. With --night, --from and --to
// are left out. With a site or a zone, --from and --to are read in the zone
// (readRange).
CommandLine readCommandLine(std::span<const std::string_view> arguments,
                            const night::SiteContext& context = {});

// The text that --help prints, the columns of the csv and json outputs
// among it.
std::string usageText();

}  // namespace vantrill::table
