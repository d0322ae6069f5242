/*
 * Hands the moments to a child process in one scratch file and parses its answers from another,
 * one line for each moment. The steps depend on their order: the input must be complete before the
 * child starts, and the child must have ended before its output is read. Failures are recorded as
 * test expectations, not thrown, so a caller can receive fewer periods than moments and should
 * check the size before indexing.
 */
#include "tools/library_zone.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#ifndef VANTRILL_ZONE_ORACLE
#error "VANTRILL_ZONE_ORACLE must name the zone_oracle program"
#endif

namespace vantrill::tools {

std::vector<LibraryPeriod> libraryPeriods(const std::string& tzValue,
                                          const std::vector<std::int64_t>& moments) {
    // The moments go in through a file and the periods come back through
    // another: no pipe to fill up and stall.
    char folderTemplate[] = "/tmp/vantrill-zone-oracle-XXXXXX";
    // mkdtemp writes the final name over the X's, so the template is a writable array, and folder
    // points into it.
    const char* folder = mkdtemp(folderTemplate);
    EXPECT_NE(folder, nullptr);
    if (folder == nullptr) {
        return {};
    }
    const std::string input = std::string(folder) + "/moments";
    const std::string output = std::string(folder) + "/periods";
    {
        // The inner scope closes the stream, which flushes the moments to disk before the child
        // opens the file.
        std::ofstream moments_out(input);
        for (const std::int64_t moment : moments) {
            moments_out << moment << '\n';
        }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = VANTRILL_ZONE_ORACLE;
    std::string tz = "TZ=" + tzValue;
    char* argv[] = {program.data(), nullptr};
    // This is the child's whole environment: it inherits nothing else, and the test process keeps
    // its own TZ.
    char* envp[] = {tz.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    EXPECT_EQ(spawned, 0) << program;
    if (spawned == 0) {
        // Waiting makes sense only after a successful spawn, as child holds no process id
        // otherwise.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << program;
    }
    std::vector<LibraryPeriod> periods;
    std::ifstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        LibraryPeriod period;
        // Read as a number because extracting into a bool fails on values other than 0 and 1.
        int daylight = 0;
        fields >> period.offsetSeconds >> daylight >> period.abbreviation;
        period.daylight = daylight != 0;
        periods.push_back(period);
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(periods.size(), moments.size()) << "TZ=" << tzValue;
    return periods;
}

}  // namespace vantrill::tools
