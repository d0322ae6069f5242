// vantrill-table's night plan in a browser page: the table tool's own
// command line and writers, compiled to WebAssembly beside the program and
// called by the page's planner (web/planner.js). The time zone database is
// the page's copy of the system's (web/zone_subset.py), which the page
// writes into the module's file system where the tool looks for it before
// the first call.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "table/command_line.hpp"
#include "table/write_table.hpp"

namespace {

struct PlanStatus {
    static constexpr char done = '0';
    static constexpr char refused = '2';
};

std::vector<std::string_view> argumentsOf(std::string_view joined) {
    std::vector<std::string_view> arguments;
    while (!joined.empty()) {
        const std::size_t end = joined.find('\n');
        arguments.push_back(joined.substr(0, end));
        if (end == joined.npos) break;
        joined.remove_prefix(end + 1);
    }
    return arguments;
}

std::string runTable(std::string_view joinedArguments, double nowSeconds) {
    using vantrill::table::CommandLine;
    const std::vector<std::string_view> arguments = argumentsOf(joinedArguments);
    const vantrill::night::SiteContext context{nullptr, static_cast<std::int64_t>(nowSeconds)};
    const CommandLine line = vantrill::table::readCommandLine(arguments, context);
    if (line.action != CommandLine::Action::run) {
        return std::string(1, PlanStatus::refused) + line.problem;
    }
    std::ostringstream out;
    if (line.request.finder) {
        vantrill::table::writeFinder(line.request, out);
    } else if (line.request.site.night) {
        vantrill::table::writeNight(line.request, out);
    } else {
        return std::string(1, PlanStatus::refused) + "the page plans one night: give --night DATE or --finder";
    }
    return std::string(1, PlanStatus::done) + out.str();
}

char* copied(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy == nullptr) std::abort();  // as the string's own allocation would
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

// What vantrill-table writes for the arguments (joined by line breaks, as
// "--site\n52.52,13.405\n--night\n2025-01-16"), at nowSeconds (UT seconds
// from 1970, for "now" and "tonight"). Returns, in memory from malloc that
// the caller frees, a status character and the text: '0' and the output,
// or '2' and the one line saying what is wrong with the arguments. The time
// zone is read from the page's zone data; without --zone the zone is UTC.
// The planner is built with exceptions ignored: memory that runs out ends
// it (the call throws on the page's side), as nothing here could go on.
extern "C" EMSCRIPTEN_KEEPALIVE char* vantrill_table(const char* arguments, double nowSeconds) {
    return copied(runTable(arguments, nowSeconds));
}
