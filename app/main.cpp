// vantrill: Mars, Phobos and Deimos as seen in a telescope.
#include <iostream>
#include <memory>
#include <new>

#include "command_line.hpp"
#include "display_choice.hpp"
#include "driver/program_state.hpp"
#include "driver/start_up.hpp"
#include "screen/display.hpp"

namespace {

struct ExitStatus {
    static constexpr int success = 0;
    static constexpr int outputFailed = 1;  // what was written to standard output did not all reach it
    static constexpr int outOfMemory = 1;
};

// Whether all that was written to standard output reached it (a full disk,
// a closed descriptor or a closed pipe stop it); when not, says so on
// standard error.
bool outputWritten() {
    std::cout.flush();
    if (std::cout) {
        return true;
    }
    std::cerr << "vantrill: could not write the output\n";
    return false;
}

int run(int argc, char** argv) {
    using namespace vantrill;
    driver::ProgramOptions options;
    if (const auto status = driver::handleCommandLine(argc, argv, std::cout, std::cerr, options)) {
        return outputWritten() ? *status : ExitStatus::outputFailed;
    }
    std::unique_ptr<screen::Display> display;
    try {
        display = openDisplay(*options.model);
    } catch (const DisplayChoiceError& error) {
        std::cerr << error.message << '\n';
        return error.exitStatus;
    }
    auto state = std::make_unique<driver::ProgramState>();
    state->model = options.model;
    driver::runOnDisplay(*display, *state);
    return outputWritten() ? ExitStatus::success : ExitStatus::outputFailed;
}

}  // namespace

// Memory that runs out anywhere (a huge script, the screens) ends the
// program with one line, not with an uncaught exception.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "vantrill: out of memory\n";
        return ExitStatus::outOfMemory;
    }
}
