// vantrill-table: the panel's figures for a range of moments, the moons'
// greatest elongations, or a tracker chart, on standard output.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/command_line.hpp"
#include "table/progress_line.hpp"
#include "table/sky_warnings.hpp"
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

// Progress belongs on a terminal that the output does not go to.
bool showsProgress() { return isatty(STDERR_FILENO) == 1 && isatty(STDOUT_FILENO) == 0; }

void writeAction(const vantrill::table::CommandLine& line) {
    using vantrill::table::CommandLine;
    switch (line.action) {
    case CommandLine::Action::help:
        std::cout << vantrill::table::usageText();
        break;
    case CommandLine::Action::version:
        std::cout << programName << ' ' << VANTRILL_VERSION << '\n';
        break;
    case CommandLine::Action::run: {
        for (const std::string& note : {line.request.site.zoneNotice, line.request.site.zoneNote}) {
            if (!note.empty()) {
                std::cerr << programName << ": " << note << '\n';
            }
        }
        std::optional<vantrill::table::ProgressLine> progress;
        vantrill::table::ProgressReport reached;
        if (showsProgress()) {
            progress.emplace(std::cerr, std::string(programName), line.request.from,
                             line.request.to);
            reached = [&progress](vantrill::moments::UtMoment moment) { progress->reach(moment); };
        }
        try {
            vantrill::table::writeRequested(line.request, std::cout, reached);
        } catch (...) {
            if (progress) {
                progress->finish();
            }
            throw;
        }
        if (progress) {
            progress->finish();
        }
        break;
    }
    case CommandLine::Action::refuse:
        break;
    }
    std::cout.flush();
}

}  // namespace

// Memory that runs out anywhere ends the program with one line, not with an
// uncaught exception.
int main(int argc, char** argv) try {
    using vantrill::table::CommandLine;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const vantrill::night::SiteContext context{
        std::getenv("TZ"), std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count()};
    const CommandLine line = vantrill::table::readCommandLine(arguments, context);
    if (line.action == CommandLine::Action::refuse) {
        std::cerr << programName << ": " << line.problem << "; try '" << programName
                  << " --help'\n";
        return ExitStatus::badArguments;
    }
    // The first write that fails ends the output at once: a full disk or a
    // closed standard output must not cost the rest of a long run. (A reader
    // that closes the pipe ends the program quietly through SIGPIPE.)
    // Standard error is untied from it, so that neither the progress line
    // nor the message about a failed write waits on standard output.
    std::cerr.tie(nullptr);
    if (line.action == CommandLine::Action::run) {
        for (const std::string& warning : vantrill::table::skyWarningsOf(line.request)) {
            std::cerr << programName << ": warning: " << warning << '\n';
        }
    }
    std::cout.exceptions(std::ios::badbit | std::ios::failbit);
    errno = 0;
    try {
        writeAction(line);
    } catch (const std::ios_base::failure&) {
        const int cause = errno;
        std::cout.exceptions(std::ios::goodbit);
        std::cerr << programName << ": could not write the output"
                  << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string())
                  << '\n';
        return ExitStatus::outputFailed;
    }
    return ExitStatus::success;
} catch (const std::bad_alloc&) {
    std::cerr << programName << ": out of memory\n";
    return ExitStatus::outOfMemory;
}
