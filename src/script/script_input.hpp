// The reading of a key script from a file descriptor (the program's standard
// input), whole, before it is checked.
#pragma once

#include <stdexcept>
#include <string>

namespace vantrill::script {

// A script that cannot be read. what() is one line that names the cause,
// to follow the script's name: "cannot be read: Is a directory", "is larger
// than 64 MiB (67108864 bytes), the most a script can be".
class ScriptInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole text readable from descriptor, up to its end.
//
// Reads: descriptor until read() reports its end, reading again after an
// interrupted read, but never more than one byte beyond
// ScriptLimits::scriptBytes.
// Returns: the bytes read, as they are.
// Throws: ScriptInputError when a read fails (a directory, a closed
// descriptor) or the text is longer than ScriptLimits::scriptBytes.
std::string readScriptText(int descriptor);

}  // namespace vantrill::script
