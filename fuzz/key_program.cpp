/*
 * Turns fuzz bytes into a clock setting and a script text. keyProgramOf takes the first byte for
 * the clock, then loops: one byte picks an action, and actionText writes its text, taking what
 * further bytes it needs. They read through one ByteReader, whose position is the shared state, so
 * the order of reads decides what an input means. Choices are made by remainder, which keeps a
 * byte of any value valid.
 */
#include "key_program.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace vantrill::fuzzing {
namespace {

constexpr std::array<std::string_view, 8> clocks = {
    "2003-08-27T10:00:00",        "2003-12-31T23:59:59.6",      "2003-08-27T10:59:59.5",
    "1988-02-29T23:59:59.999999", "0000-01-01T00:00:00",        "9999-12-31T23:59:59.4",
    "2024-02-29T12:00:00",        "2003-08-27T10:58:30",
};

// Some entries test the limits of a float: 1e39 lies above its largest value, and 16777217, one
// above 2 to the 24th, has no exact float.
constexpr std::array<std::string_view, 32> numbers = {
    "1e30",  "1e9",     "0.001", "1000000", "1e-38",  "1e39",     "987000", "-1",
    "0",     "",        "1.5",   "-1e30",   "3.4e38", "1e-45",    "24",     "60",
    "59.99", "2003",    "12",    "31",      "29",     "2",        "40",     "440",
    "1D300", "1e-300",  "-0",    "999999999", "16777217", "0.5", "1e38",   "-987000",
};

constexpr std::array<std::string_view, 12> commands = {
    "a", "d", "e", "h", "p", "t", "x", "A", "E", "H", "q", "z",
};

constexpr std::array<std::string_view, 16> keys = {
    "{up}", "{down}", "{left}", "{right}", "{home}", "{end}", "{pgup}", "{pgdn}",
    "{ins}", "{del}", "{f1}", "{f10}", "{bs}", "{esc}", "{tab}", "{lbrace}",
};

constexpr std::array<std::string_view, 12> waits = {
    "0.4", "1", "59", "60", "61", "119", "120", "3600", "86400", "1000000000", "0.000001", "30",
};

struct ProgramLimits {
    static constexpr std::size_t garbageLength = 16;   // characters of a garbage line, at most
    static constexpr std::size_t longLine = 300;       // characters, beyond the 255 a line takes
    static constexpr int idlePolls = 40;               // of one {idle}, at most
};

// The value count has to stay last, as it is the divisor that turns a byte into an action. With 11
// actions before it, byte 20 gives 20 % 11 = 9, timeEntry.
enum class Action : std::uint8_t {
    command, number, garbage, enter, key, wait, idle, longLine, composedNumber, timeEntry,
    animation, count
};

// Reads the fuzz bytes one at a time; past the end every byte is 0.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool done() const { return at_ >= bytes_.size(); }
    std::uint8_t next() { return done() ? 0 : bytes_[at_++]; }
    // Past the end this gives the table's first entry, as the byte reads 0.
    template <typename Table>
    std::string_view pick(const Table& table) { return table[next() % table.size()]; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// A printable ASCII character; "{" is written as its token.
std::string printable(std::uint8_t byte) {
    // The divisor is 95, the characters from space to ~: byte 33 gives A, and byte 95 wraps round
    // to space.
    const char c = static_cast<char>(' ' + byte % ('~' - ' ' + 1));
    return c == '{' ? std::string("{lbrace}") : std::string(1, c);
}

std::string numberLine(ByteReader& in) { return std::string(in.pick(numbers)) + '\n'; }

std::string garbageLine(ByteReader& in) {
    std::string line;
    const std::size_t length = in.next() % ProgramLimits::garbageLength;
    for (std::size_t k = 0; k < length; ++k) line += printable(in.next());
    return line + '\n';
}

std::string composedNumber(ByteReader& in) {
    // Signed, so bytes 254, 30, 5 make -2.5e30: mantissa, exponent, then decimals.
    const auto mantissa = static_cast<std::int8_t>(in.next());
    const auto exponent = static_cast<std::int8_t>(in.next());
    return std::to_string(mantissa) + "." + std::to_string(in.next()) + "e" +
           std::to_string(exponent) + '\n';
}

std::string actionText(Action action, ByteReader& in) {
    switch (action) {
    case Action::command: return std::string(in.pick(commands));
    case Action::number: return numberLine(in);
    case Action::garbage: return garbageLine(in);
    case Action::enter: return "\n";
    case Action::key: return std::string(in.pick(keys));
    case Action::wait: return "{wait " + std::string(in.pick(waits)) + "}";
    case Action::idle: return "{idle " + std::to_string(in.next() % ProgramLimits::idlePolls) + "}";
    // The remainder by 7 leaves out the literal's closing null; the one chosen character fills the
    // whole line.
    case Action::longLine: return std::string(ProgramLimits::longLine, "9.e-x 1"[in.next() % 7]) + '\n';
    case Action::composedNumber: return composedNumber(in);
    case Action::timeEntry: {
        std::string text = "t";
        for (int field = 0; field < 6; ++field) text += numberLine(in);
        return text;
    }
    case Action::animation: return "a" + numberLine(in) + numberLine(in);
    // Named to complete the switch; the remainder in keyProgramOf never yields it.
    case Action::count: break;
    }
    return {};
}

}  // namespace

KeyProgram keyProgramOf(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    KeyProgram program;
    program.clock = std::string(in.pick(clocks));
    // Each pass takes at least the action byte, so the loop ends. Bytes 3, 1, 17 give the 1988
    // clock, then the action number with numbers[17], so the script is 2003 and a line end.
    while (!in.done()) {
        const auto action = static_cast<Action>(in.next() % static_cast<std::uint8_t>(Action::count));
        program.script += actionText(action, in);
    }
    return program;
}

}  // namespace vantrill::fuzzing
