/*
 * Checks how chooseWindowDrawing decides between a renderer and the window's own pixels, using
 * temporary folders so that the result does not depend on the machine's devices.
 */
#include "window/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

namespace vantrill::window {
namespace {

// A folder standing for /dev/dri with the given entries.
class DeviceFolder {
public:
    explicit DeviceFolder(std::initializer_list<const char*> entries) {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrill-dri-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        for (const char* entry : entries) std::ofstream(path_ / entry).put('\n');
    }
    ~DeviceFolder() { std::filesystem::remove_all(path_); }
    // A copy would remove the same folder when destroyed, while the other object still used it.
    DeviceFolder(const DeviceFolder&) = delete;
    DeviceFolder& operator=(const DeviceFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(RendererChoice, ARenderNodeOrANamedRendererDrawsWithARenderer) {
    const DeviceFolder gpu({"card0", "renderD128"});
    const DeviceFolder displayOnly({"card0"});
    const DeviceFolder none({});
    EXPECT_EQ(chooseWindowDrawing(false, gpu.path()), WindowDrawing::renderer);
    EXPECT_EQ(chooseWindowDrawing(false, displayOnly.path()), WindowDrawing::ownPixels);
    EXPECT_EQ(chooseWindowDrawing(false, none.path()), WindowDrawing::ownPixels);
    // A folder that does not exist counts like an empty one.
    EXPECT_EQ(chooseWindowDrawing(false, none.path() / "missing"), WindowDrawing::ownPixels);
    // The true flag alone is enough, even with no device entries.
    EXPECT_EQ(chooseWindowDrawing(true, none.path()), WindowDrawing::renderer);
}

}  // namespace
}  // namespace vantrill::window
