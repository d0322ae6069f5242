/*
 * Maps raw fuzz bytes to key events, one event for each byte and in the same order. A table built
 * at compile time serves the bytes below KeyCharacter::firstPrintable, and the rest pass through
 * as typed characters, so no byte is rejected.
 */
#include "key_bytes.hpp"

#include <array>

#include "screen/key_codes.hpp"

namespace vantrill::fuzzing {
namespace {

using screen::characterKey;
using screen::extendedKey;
using screen::KeyCharacter;
using screen::KeyEvent;
using screen::KeyPress;
using screen::ScanCode;

// Constexpr, so that the table of control keys can be a compile-time constant.
constexpr KeyEvent pressed(KeyPress key) { return KeyEvent{KeyEvent::Kind::key, key}; }

constexpr std::uint8_t deleteCharacter = 127;  // what Ctrl+Backspace types

// Enter, Backspace and the cursor keys come more than once, so that lines
// end and edits happen often.
constexpr std::array<KeyEvent, KeyCharacter::firstPrintable> controlKeys{{
    pressed(characterKey(KeyCharacter::enter)),
    pressed(characterKey(KeyCharacter::enter)),
    pressed(characterKey(KeyCharacter::enter)),
    pressed(characterKey(KeyCharacter::backspace)),
    pressed(characterKey(KeyCharacter::backspace)),
    pressed(characterKey(KeyCharacter::tab)),
    pressed(characterKey(KeyCharacter::escape)),
    pressed(characterKey(deleteCharacter)),
    pressed(characterKey(0)),  // character 0 with scan code 0
    pressed(characterKey(1)),
    pressed(characterKey(10)),  // line feed, not Enter on the PC
    pressed(characterKey(26)),
    pressed(extendedKey(ScanCode::left)),
    pressed(extendedKey(ScanCode::left)),
    pressed(extendedKey(ScanCode::right)),
    pressed(extendedKey(ScanCode::right)),
    pressed(extendedKey(ScanCode::home)),
    pressed(extendedKey(ScanCode::end)),
    pressed(extendedKey(ScanCode::del)),
    pressed(extendedKey(ScanCode::del)),
    pressed(extendedKey(ScanCode::insert)),
    pressed(extendedKey(ScanCode::up)),
    pressed(extendedKey(ScanCode::down)),
    pressed(extendedKey(ScanCode::pageUp)),
    pressed(extendedKey(ScanCode::pageDown)),
    pressed(extendedKey(ScanCode::f1)),
    pressed(extendedKey(ScanCode::f10)),
    pressed(extendedKey(255)),
    pressed(extendedKey('0')),
    KeyEvent{KeyEvent::Kind::none, {}},
    KeyEvent{KeyEvent::Kind::none, {}},
    pressed(characterKey(KeyCharacter::enter)),
}};

}  // namespace

screen::KeyEvent keyEventOf(std::uint8_t byte) {
    if (byte < KeyCharacter::firstPrintable) {
        // The byte is an index here, not a character code: 0 gives Enter, while 13 gives cursor
        // left. The table is sized by the same bound as the test above, so the index stays inside
        // it.
        return controlKeys[byte];
    }
    // Byte 127 lands here too and gives the same event as byte 7.
    return pressed(characterKey(byte));
}

std::vector<screen::KeyEvent> keyEventsOf(std::span<const std::uint8_t> bytes) {
    std::vector<screen::KeyEvent> events;
    // Exact, since a poll without a key also becomes an event and nothing is left out.
    events.reserve(bytes.size());
    for (const std::uint8_t byte : bytes) events.push_back(keyEventOf(byte));
    return events;
}

}  // namespace vantrill::fuzzing
