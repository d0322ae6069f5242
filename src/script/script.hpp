// The steps of a key script, in order, held compactly: four bytes a step,
// so that a script of millions of keys takes a few times its own text in
// memory. A key and an idle are held in the step itself; a wait's duration
// and a snapshot's name are held beside the steps, in lists of their own.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "screen/display.hpp"

namespace vantrill::script {

struct ScriptWait {
    std::chrono::microseconds duration{0};
};

struct ScriptIdle {
    long long polls = 0;
};

struct ScriptSnap {
    std::string name;  // letters, digits, - and _
};

// A step as it is handed out: a key press, a wait, an idle or a snapshot.
using ScriptStep = std::variant<screen::KeyPress, ScriptWait, ScriptIdle, ScriptSnap>;

class Script {
public:
    // The most a step can hold: the polls of one idle, and the waits and the
    // snapshots of one script (each of them). A script of at most
    // ScriptLimits::scriptBytes of text stays well within them.
    static constexpr std::uint32_t heldValueLimit = (std::uint32_t{1} << 30) - 1;

    // Makes room for that many steps in all, so that adding up to them
    // moves none of those already held.
    void reserve(std::size_t steps);

    // Adds step at the end. An idle's polls, and the number of waits and of
    // snapshots, are at most heldValueLimit (asserted).
    void append(const ScriptStep& step);

    // The number of steps.
    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }

    // The step at index, below size() (asserted), as a value.
    ScriptStep operator[](std::size_t index) const;

    // The names of the {snap} steps, in the script's order.
    const std::vector<std::string>& snapNames() const { return snapNames_; }

private:
    enum class Kind : std::uint32_t { key, wait, idle, snap };

    // kind is a Kind; value is, for a key, its character and its scan code
    // times 256; for an idle, its polls; for a wait or a snapshot, its
    // number in waits_ or snapNames_.
    struct HeldStep {
        std::uint32_t kind : 2;
        std::uint32_t value : 30;
    };
    static_assert(sizeof(HeldStep) == 4);

    void hold(Kind kind, std::size_t value);

    std::vector<HeldStep> steps_;
    std::vector<std::chrono::microseconds> waits_;
    std::vector<std::string> snapNames_;
};

}  // namespace vantrill::script
