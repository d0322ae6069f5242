// vantrill-table: the panel's figures for a range of moments, the moons'
// greatest elongations, or a tracker chart, on standard output.
#include <iostream>
#include <new>
#include <string_view>
#include <vector>

#include "table/command_line.hpp"
#include "table/write_table.hpp"

#ifndef VANTRILL_VERSION
#error "VANTRILL_VERSION must be defined by the build as the project version"
#endif

namespace {

constexpr std::string_view programName = "vantrill-table";

struct ExitStatus {
    static constexpr int success = 0;
    static constexpr int outputFailed = 1;
    static constexpr int badArguments = 2;
    static constexpr int outOfMemory = 1;
};

}  // namespace

// Memory that runs out anywhere ends the program with one line, not with an
// uncaught exception.
int main(int argc, char** argv) try {
    using vantrill::table::CommandLine;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = vantrill::table::readCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::refuse:
        std::cerr << programName << ": " << line.problem << "; try '" << programName
                  << " --help'\n";
        return ExitStatus::badArguments;
    case CommandLine::Action::help:
        std::cout << vantrill::table::usageText();
        break;
    case CommandLine::Action::version:
        std::cout << programName << ' ' << VANTRILL_VERSION << '\n';
        break;
    case CommandLine::Action::run: {
        vantrill::table::writeRequested(line.request, std::cout);
        break;
    }
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << programName << ": could not write the output\n";
        return ExitStatus::outputFailed;
    }
    return ExitStatus::success;
} catch (const std::bad_alloc&) {
    std::cerr << programName << ": out of memory\n";
    return ExitStatus::outOfMemory;
}
