// The whole program on the scripted headless display, in-process, as
// `VANTRILL_DISPLAY=script vantrill` runs it.
//
// An input is either
//   - a key script as the program reads it from standard input, with an
//     optional first line "@YYYY-MM-DDTHH:MM:SS[.ff]" for the clock at start
//     (a malformed script or clock is not a run and is rejected); or
//   - byte 1 followed by bytes that build a script (keyProgramOf).
// Every run ends: each pass of the main cycle, each pass of a hold and each
// key of an entry takes one step of the script, the used-up script ends the
// program, and the polls that {idle} adds are capped per input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "driver/program_state.hpp"
#include "driver/scale_entries.hpp"
#include "driver/start_up.hpp"
#include "fuzz_check.hpp"
#include "key_program.hpp"
#include "platform/clock_setting.hpp"
#include "screen/screen.hpp"
#include "script/script_display.hpp"
#include "script/script_parser.hpp"

namespace vantrill::fuzzing {
namespace {

struct RunLimits {
    static constexpr long long idlePolls = 256;  // polls that all {idle} of one input add, at most
    static constexpr std::uint8_t keyProgramMark = 1;
};

constexpr std::string_view defaultClock = "2003-08-27T10:00:00";

// The script with its {idle} counts cut so that together they stay within
// the limit.
script::Script cappedIdlePolls(const script::Script& script) {
    script::Script capped;
    capped.reserve(script.size());
    long long left = RunLimits::idlePolls;
    for (std::size_t k = 0; k < script.size(); ++k) {
        script::ScriptStep step = script[k];
        if (auto* idle = std::get_if<script::ScriptIdle>(&step)) {
            idle->polls = std::min(idle->polls, left);
            left -= idle->polls;
        }
        capped.append(step);
    }
    return capped;
}

std::optional<KeyProgram> programOf(std::string_view input) {
    if (!input.empty() && static_cast<std::uint8_t>(input.front()) == RunLimits::keyProgramMark) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.data());
        return keyProgramOf(std::span(bytes + 1, input.size() - 1));
    }
    if (!input.empty() && input.front() == '@') {
        const std::size_t end = input.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        return KeyProgram{std::string(input.substr(1, end - 1)), std::string(input.substr(end + 1))};
    }
    return KeyProgram{std::string(defaultClock), std::string(input)};
}

std::size_t lineCount(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines;
}

void run(const script::Script& script, platform::ClockMoment clock) {
    std::ostringstream finalText;
    script::ScriptDisplay display(script, clock, {}, finalText);
    auto state = std::make_unique<driver::ProgramState>();
    driver::runOnDisplay(display, *state);
    require(lineCount(finalText.str()) == static_cast<std::size_t>(screen::TextGridSize::rows),
            "the last screen's text has 25 lines");
    // The entries set the magnification only together with a showable scale.
    require(state->settings.magnification == 0 || driver::scaleShowable(state->settings),
            "the scale in force can be drawn and shown");
}

}  // namespace
}  // namespace vantrill::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrill;
    using namespace vantrill::fuzzing;
    const std::optional<KeyProgram> program =
        programOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!program) return -1;
    script::Script script;
    platform::ClockMoment clock;
    try {
        clock = platform::parseClockSetting(program->clock);
        script = script::parseScript(program->script, false);
    } catch (const platform::ClockSettingError&) {
        return -1;
    } catch (const script::ScriptError&) {
        return -1;
    }
    run(cappedIdlePolls(script), clock);
    return 0;
}
