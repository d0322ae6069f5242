#include "script/script.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace vantrill::script {
namespace {

using std::chrono::microseconds;

// Every kind of step comes back as it went in, at the ends of its range:
// the packing of a key's two codes, of an idle's polls and of the numbers of
// the waits and the snapshots loses nothing.
TEST(Script, StepsComeBackAsTheyWentIn) {
    const std::vector<ScriptStep> steps = {
        screen::KeyPress{255, 0},
        screen::KeyPress{0, 255},
        screen::KeyPress{0, 0},
        ScriptWait{microseconds{100'000'000'000'000'000}},
        ScriptIdle{Script::heldValueLimit},
        ScriptSnap{"first"},
        ScriptWait{microseconds{1}},
        ScriptIdle{0},
        screen::KeyPress{'q', 0},
        ScriptSnap{"second-2_b"},
        screen::KeyPress{13, 77},
    };
    Script script;
    for (const ScriptStep& step : steps) script.append(step);
    ASSERT_EQ(script.size(), steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const ScriptStep held = script[k];
        ASSERT_EQ(held.index(), steps[k].index()) << k;
        if (const auto* key = std::get_if<screen::KeyPress>(&steps[k])) {
            EXPECT_EQ(std::get<screen::KeyPress>(held).character, key->character) << k;
            EXPECT_EQ(std::get<screen::KeyPress>(held).scanCode, key->scanCode) << k;
        } else if (const auto* wait = std::get_if<ScriptWait>(&steps[k])) {
            EXPECT_EQ(std::get<ScriptWait>(held).duration, wait->duration) << k;
        } else if (const auto* idle = std::get_if<ScriptIdle>(&steps[k])) {
            EXPECT_EQ(std::get<ScriptIdle>(held).polls, idle->polls) << k;
        } else {
            EXPECT_EQ(std::get<ScriptSnap>(held).name, std::get<ScriptSnap>(steps[k]).name) << k;
        }
    }
    EXPECT_EQ(script.snapNames(), (std::vector<std::string>{"first", "second-2_b"}));
}

}  // namespace
}  // namespace vantrill::script
