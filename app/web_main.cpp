// vantrill in a browser page: the same program on the web display. The
// page's `clock` URL parameter starts the clock at a moment of Universal
// Time, as VANTRILL_CLOCK does for the other displays; `model` chooses the
// sky model as --model does (?model=precise).
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "driver/program_state.hpp"
#include "driver/start_up.hpp"
#include "ephemeris/sky_model.hpp"
#include "platform/clock_setting.hpp"
#include "precise/sky_model_names.hpp"
#include "screen/display.hpp"
#include "web/web_display.hpp"

namespace {

struct PageExit {
    static constexpr int success = 0;
    static constexpr int badSetting = 2;  // a malformed clock or model parameter
    static constexpr int outOfMemory = 1;
};

int run() {
    using namespace vantrill;
    std::optional<platform::ClockMoment> start;
    if (const std::optional<std::string> setting = web::pageParameter("clock")) {
        try {
            start = platform::parseClockSetting(*setting);
        } catch (const platform::ClockSettingError& error) {
            web::refuseStart("clock=" + platform::shownClockSetting(*setting) + ": " + error.what());
            return PageExit::badSetting;
        }
    }
    const ephemeris::SkyModel* model = &ephemeris::classicSkyModel();
    if (const std::optional<std::string> name = web::pageParameter("model")) {
        model = precise::skyModelNamed(*name);
        if (model == nullptr) {
            web::refuseStart("model=" + platform::shownClockSetting(*name) + ": unknown model (" +
                             std::string(precise::skyModelChoices) + ")");
            return PageExit::badSetting;
        }
    }
    std::unique_ptr<screen::Display> display = web::openWebDisplay(start);
    auto state = std::make_unique<driver::ProgramState>();
    state->model = model;
    driver::runOnDisplay(*display, *state);
    return PageExit::success;
}

}  // namespace

// Memory that runs out anywhere ends the program with one line, as the
// desktop program's does, not with an uncaught exception; the page shows
// that line in place of the program.
int main() {
    try {
        return run();
    } catch (const std::bad_alloc&) {
        const char* const message = "vantrill: out of memory";
        // Through C's stdio (the browser's console): the iostreams would more
        // than double the size of the page's program.
        std::fprintf(stderr, "%s\n", message);
        vantrill::web::refuseStart(message);
        return PageExit::outOfMemory;
    }
}
