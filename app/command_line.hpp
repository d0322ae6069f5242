// The program's command line. The program does its work through its screens;
// --model chooses the sky it shows, -h or --help and --version answer on
// standard output and end the program, and any other argument is refused.
#pragma once

#include <optional>
#include <ostream>

#include "ephemeris/sky_model.hpp"

namespace vantrill::driver {

// What the arguments choose for the run.
struct ProgramOptions {
    const ephemeris::SkyModel* model = &ephemeris::classicSkyModel();
};

// What the command line asks for, read from the arguments after the
// program's name.
//
// Reads: argc and argv as main receives them (argv[0] is not looked at).
// Writes: the usage text (-h or --help) or the version line (--version) to out;
// the one-line refusal of an argument to err; the model --model names
// (--model NAME or --model=NAME, the only argument) to options.
// Returns: the exit status when the program is to end without starting:
// 0 after -h, --help or --version, 2 after an argument it refuses. Returns
// nothing when the program is to run: no arguments, or a known --model.
//
// Notes:
// 1. Only one option is taken: a second one, even a known option, is
//    refused by name, so "vantrill --help --version" exits with status 2.
//    An unknown model is refused with the names there are, status 2.
// 2. The version is the build's project version ("vantrill 1.0.0").
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, ProgramOptions& options);

}  // namespace vantrill::driver
