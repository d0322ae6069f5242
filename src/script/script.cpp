/*
 * Packs script steps into a kind and a 30-bit value, and unpacks them on request. append and
 * operator[] must mirror each other: what one puts in the value, the other reads back by kind.
 * Waits and names go to side lists that only grow, so the numbers held in steps stay valid.
 */
#include "script/script.hpp"

#include <cassert>

namespace vantrill::script {
namespace {

constexpr std::uint32_t keyCodeBase = 256;  // a key's value: character + scan code * 256

}  // namespace

void Script::reserve(std::size_t steps) { steps_.reserve(steps); }

void Script::append(const ScriptStep& step) {
    if (const auto* key = std::get_if<screen::KeyPress>(&step)) {
        // Character 13 with scan code 28 is held as 13 + 28 * 256 = 7181; operator[] gets them
        // back as remainder and quotient.
        hold(Kind::key, key->character + key->scanCode * std::size_t{keyCodeBase});
    } else if (const auto* wait = std::get_if<ScriptWait>(&step)) {
        // The list's size before the push is the index the new entry will have, so hold comes
        // first.
        hold(Kind::wait, waits_.size());
        waits_.push_back(wait->duration);
    } else if (const auto* idle = std::get_if<ScriptIdle>(&step)) {
        assert(idle->polls >= 0);
        hold(Kind::idle, static_cast<std::size_t>(idle->polls));
    } else {
        hold(Kind::snap, snapNames_.size());
        snapNames_.push_back(std::get<ScriptSnap>(step).name);
    }
}

ScriptStep Script::operator[](std::size_t index) const {
    assert(index < steps_.size());
    const HeldStep held = steps_[index];
    switch (static_cast<Kind>(held.kind)) {
    case Kind::key:
        return screen::KeyPress{static_cast<std::uint8_t>(held.value % keyCodeBase),
                                static_cast<std::uint8_t>(held.value / keyCodeBase)};
    case Kind::wait:
        return ScriptWait{waits_[held.value]};
    case Kind::idle:
        return ScriptIdle{held.value};
    case Kind::snap:
        return ScriptSnap{snapNames_[held.value]};
    }
    assert(false && "a held step has one of the four kinds");
    return ScriptIdle{};
}

// The value must pass the check before it is narrowed, as the bit field would drop its higher
// bits.
void Script::hold(Kind kind, std::size_t value) {
    assert(value <= heldValueLimit);
    steps_.push_back(HeldStep{static_cast<std::uint32_t>(kind), static_cast<std::uint32_t>(value)});
}

}  // namespace vantrill::script
