// The program's command line. The program does its work through its screens
// and takes no arguments for it; -h or --help and --version answer on standard
// output and end the program, and any other argument is refused.
#pragma once

#include <optional>
#include <ostream>

namespace vantrill::driver {

// What the command line asks for, read from the arguments after the
// program's name.
//
// Reads: argc and argv as main receives them (argv[0] is not looked at).
// Writes: the usage text (-h or --help) or the version line (--version) to out;
// the one-line refusal of an argument to err.
// Returns: the exit status when the program is to end without starting:
// 0 after -h, --help or --version, 2 after an argument it refuses. Returns
// nothing when there are no arguments and the program is to run.
//
// Notes:
// 1. Only one argument is taken: a second one, even a known option, is
//    refused by name, so "vantrill --help --version" exits with status 2.
// 2. The version is the build's project version ("vantrill 1.0.0").
std::optional<int> handleCommandLine(int argc, const char* const* argv,
                                     std::ostream& out, std::ostream& err);

}  // namespace vantrill::driver
