// A key script built from fuzz bytes, so that every input is a valid script
// that reaches the program's commands and entries: commands, entries of
// huge, tiny, negative, fractional and malformed numbers, garbage text, long
// lines, editing and extended keys, waits and idle polls.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vantrill::fuzzing {

struct KeyProgram {
    std::string clock;   // a clock setting, as VANTRILL_CLOCK gives it
    std::string script;  // the script text
};

// Byte 0 chooses the clock; then each byte chooses an action and the bytes
// after it its arguments.
KeyProgram keyProgramOf(std::span<const std::uint8_t> bytes);

}  // namespace vantrill::fuzzing
