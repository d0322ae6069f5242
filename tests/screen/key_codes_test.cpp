#include "screen/key_codes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace vantrill::screen {
namespace {

// Each display finds a key by its own name: no name may stand for two keys,
// and no key may be listed twice.
TEST(NamedKeys, EveryNameAndEveryKeyIsListedOnce) {
    std::set<std::string_view> scriptNames, domNames, sdlNames;
    std::set<std::pair<int, int>> keys;
    for (const NamedKey& named : namedKeys) {
        EXPECT_TRUE(scriptNames.insert(named.scriptName).second) << named.scriptName;
        EXPECT_TRUE(domNames.insert(named.domName).second) << named.domName;
        EXPECT_TRUE(sdlNames.insert(named.sdlName).second) << named.sdlName;
        EXPECT_TRUE(keys.insert({named.key.character, named.key.scanCode}).second) << named.scriptName;
        // A key other than a character: a control character or an extended key.
        EXPECT_TRUE(named.key.character < KeyCharacter::firstPrintable) << named.scriptName;
    }
}

TEST(NamedKeys, ThePcCodesOfSomeKeys) {
    const struct {
        std::string_view scriptName;
        KeyPress key;
    } cases[] = {
        {"enter", KeyPress{13, 0}}, {"bs", KeyPress{8, 0}},   {"esc", KeyPress{27, 0}},
        {"up", KeyPress{0, 72}},    {"pgdn", KeyPress{0, 81}}, {"f1", KeyPress{0, 59}},
        {"f10", KeyPress{0, 68}},   {"del", KeyPress{0, 83}},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const NamedKey& named : namedKeys) {
            if (named.scriptName == c.scriptName) {
                found = true;
                EXPECT_EQ(named.key, c.key) << c.scriptName;
            }
        }
        EXPECT_TRUE(found) << c.scriptName;
    }
}

}  // namespace
}  // namespace vantrill::screen
