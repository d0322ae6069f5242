// The window finds the keys other than characters by SDL's names for them:
// each name in the shared table must be the name SDL gives that very key.
#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

#include "screen/key_codes.hpp"

namespace vantrill::window {
namespace {

TEST(SdlKeyNames, EachNamedKeyIsTheSdlKeyOfThatName) {
    const struct {
        std::string_view scriptName;
        SDL_Keycode sdlKey;
    } keys[] = {
        {"enter", SDLK_RETURN}, {"bs", SDLK_BACKSPACE}, {"tab", SDLK_TAB},
        {"esc", SDLK_ESCAPE},   {"up", SDLK_UP},        {"down", SDLK_DOWN},
        {"left", SDLK_LEFT},    {"right", SDLK_RIGHT},  {"home", SDLK_HOME},
        {"end", SDLK_END},      {"pgup", SDLK_PAGEUP},  {"pgdn", SDLK_PAGEDOWN},
        {"ins", SDLK_INSERT},   {"del", SDLK_DELETE},   {"f1", SDLK_F1},
        {"f2", SDLK_F2},        {"f3", SDLK_F3},        {"f4", SDLK_F4},
        {"f5", SDLK_F5},        {"f6", SDLK_F6},        {"f7", SDLK_F7},
        {"f8", SDLK_F8},        {"f9", SDLK_F9},        {"f10", SDLK_F10},
    };
    ASSERT_EQ(std::size(keys), screen::namedKeys.size());
    for (const auto& key : keys) {
        const screen::NamedKey* named = nullptr;
        for (const screen::NamedKey& candidate : screen::namedKeys) {
            if (candidate.scriptName == key.scriptName) named = &candidate;
        }
        ASSERT_NE(named, nullptr) << key.scriptName;
        EXPECT_EQ(std::string(SDL_GetKeyName(key.sdlKey)), named->sdlName) << key.scriptName;
    }
    // Letters and the keypad's keys are named otherwise, so none is taken for one of these.
    for (const SDL_Keycode other : {SDLK_a, SDLK_KP_8, SDLK_KP_ENTER, SDLK_F11, SDLK_SPACE}) {
        for (const screen::NamedKey& named : screen::namedKeys) {
            EXPECT_NE(std::string(SDL_GetKeyName(other)), named.sdlName);
        }
    }
}

}  // namespace
}  // namespace vantrill::window
