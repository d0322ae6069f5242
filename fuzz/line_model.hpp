// An independent model of the console's entry line, to check what an entry
// takes: the line as the keys edit it, and the item a text or a number entry
// reads from a finished line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "screen/display.hpp"

namespace vantrill::fuzzing {

// Typed characters (code 32 and up, except 127) are inserted at the
// insertion point while the line is shorter than 255; Backspace and Delete
// remove the character before and at the point; Left, Right, Home and End
// move the point; Escape empties the line. Every other key is ignored.
class LineModel {
public:
    void apply(const screen::KeyPress& key);
    const std::string& line() const { return line_; }
    void clear();

private:
    std::string line_;
    std::size_t at_ = 0;
};

// The item a text entry takes from a line; nullopt when it refuses it.
std::optional<std::string> expectedTextItem(std::string_view line);

// The number a number entry takes from a line, before any acceptance test:
// the whole line one number within the single range; nullopt otherwise.
std::optional<float> expectedNumberItem(std::string_view line);

}  // namespace vantrill::fuzzing
