/*
 * Writes texts to temporary files, reads them back with readScriptText through a raw descriptor
 * and checks what comes out. A reading that throws is turned into a string holding its message, so
 * one comparison serves both outcomes. The cases cover byte-exact text, reads that the system
 * refuses and the size limit from both sides.
 */
#include "script/script_input.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "script/script_parser.hpp"

namespace vantrill::script {
namespace {

// A file of the given text in a directory of its own, removed at the end.
class ScriptFile {
public:
    explicit ScriptFile(const std::string& text) {
        // mkdtemp writes the chosen name over the six X's in place, so directory_ can be set only
        // after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrill-input-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        // The unnamed stream is closed at the end of this statement, so the whole text is in the
        // file before a test opens it.
        std::ofstream(path(), std::ios::binary) << text;
    }
    ~ScriptFile() { std::filesystem::remove_all(directory_); }
    std::filesystem::path directory() const { return directory_; }
    std::filesystem::path path() const { return directory_ / "script"; }

private:
    std::filesystem::path directory_;
};

// What reading the file at path gives: its text, or the error's message.
std::string readingOf(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    EXPECT_GE(descriptor, 0) << path;
    std::string result;
    try {
        result = readScriptText(descriptor);
    } catch (const ScriptInputError& error) {
        result = std::string("error: ") + error.what();
    }
    ::close(descriptor);
    return result;
}

TEST(ScriptInput, ReadsTheWholeTextAsItIs) {
    // Longer than one read, with every byte value in it.
    std::string text;
    for (int k = 0; k < 200'000; ++k) text += static_cast<char>(k % 256);
    const ScriptFile file(text);
    EXPECT_EQ(readingOf(file.path()), text);
    const ScriptFile empty("");
    EXPECT_EQ(readingOf(empty.path()), "");
}

TEST(ScriptInput, AReadThatFailsNamesItsCause) {
    const ScriptFile file("x");
    // Opening a directory read-only succeeds; it is the read that fails.
    EXPECT_EQ(readingOf(file.directory()), "error: cannot be read: Is a directory");
    // Nothing is opened between the close and the read, so the descriptor's number is not given
    // out again.
    const int closed = ::open(file.path().c_str(), O_RDONLY);
    ASSERT_GE(closed, 0);
    ::close(closed);
    try {
        readScriptText(closed);
        ADD_FAILURE() << "a closed descriptor was read";
    } catch (const ScriptInputError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot be read: Bad file descriptor");
    }
}

TEST(ScriptInput, TextUpTo64MiBIsTakenAndNoMore) {
    ASSERT_EQ(ScriptLimits::scriptBytes, 67'108'864u);
    const std::string largest(ScriptLimits::scriptBytes, 'x');
    {
        const ScriptFile file(largest);
        EXPECT_EQ(readingOf(file.path()).size(), largest.size());
    }
    const ScriptFile file(largest + "y");
    // The message is shorter than 100 characters, so the cut leaves it whole and only keeps the
    // output short should the text be accepted.
    EXPECT_EQ(readingOf(file.path()).substr(0, 100),
              "error: is larger than 64 MiB (67108864 bytes), the most a script can be");
}

}  // namespace
}  // namespace vantrill::script
