// vantrill: Mars, Phobos and Deimos as seen in a telescope.
#include <iostream>
#include <memory>

#include "command_line.hpp"
#include "display_choice.hpp"
#include "driver/program_state.hpp"
#include "driver/start_up.hpp"
#include "screen/console.hpp"

int main(int argc, char** argv) {
    using namespace vantrill;
    if (const auto status = driver::handleCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    std::unique_ptr<screen::Display> display;
    try {
        display = openDisplay();
    } catch (const DisplayChoiceError& error) {
        std::cerr << error.message << '\n';
        return error.exitStatus;
    }
    // The records are large (the screen holds its raster): keep them off the stack.
    auto console = std::make_unique<screen::Console>(*display);
    auto state = std::make_unique<driver::ProgramState>();
    try {
        driver::runProgram(*console, *state);
    } catch (const screen::ProgramEnd&) {
    }
    display->finish();
    return 0;
}
