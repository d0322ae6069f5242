// Snapshots of the screen as files: the character grid as text and the
// whole 640 x 350 picture as a PNG image.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "screen/screen.hpp"

namespace vantrill::script {

// A snapshot file that could not be written; what() names the file and why.
class SnapshotError : public std::runtime_error {
public:
    explicit SnapshotError(const std::string& message) : std::runtime_error(message) {}
};

// Writes directory/NAME.txt (textSnapshot) and directory/NAME.png (the
// screen as renderScreen shows it, in its shown colours), replacing files of
// those names.
//
// Throws: SnapshotError when a file cannot be written.
void writeSnapshotFiles(const std::filesystem::path& directory, std::string_view name,
                        const screen::Screen& screen);

}  // namespace vantrill::script
