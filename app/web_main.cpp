// vantrill in a browser page: the same program on the web display. The
// page's `clock` URL parameter starts the clock at a moment of Universal
// Time, as VANTRILL_CLOCK does for the other displays.
#include <memory>
#include <optional>
#include <string>

#include "driver/program_state.hpp"
#include "driver/start_up.hpp"
#include "platform/clock_setting.hpp"
#include "screen/display.hpp"
#include "web/web_display.hpp"

namespace {

struct PageExit {
    static constexpr int badSetting = 2;  // a malformed clock parameter
};

}  // namespace

int main() {
    using namespace vantrill;
    std::optional<platform::LocalMoment> start;
    if (const std::optional<std::string> setting = web::pageClockSetting()) {
        try {
            start = platform::parseClockSetting(*setting);
        } catch (const platform::ClockSettingError& error) {
            web::refuseStart("clock=" + *setting + ": " + error.what());
            return PageExit::badSetting;
        }
    }
    std::unique_ptr<screen::Display> display = web::openWebDisplay(start);
    auto state = std::make_unique<driver::ProgramState>();
    driver::runOnDisplay(*display, *state);
    return 0;
}
