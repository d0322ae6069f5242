/*
 * Picks an SDL renderer when one is named or the device directory lists a render node, and the
 * window's own pixels otherwise.
 */
#include "window/renderer_choice.hpp"

#include <string>
#include <system_error>

namespace vantrill::window {
namespace {

bool hasRenderNode(const std::filesystem::path& deviceDirectory) {
    // Through the error code, a missing or unreadable directory ends the loop without throwing and
    // counts as no render node.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(deviceDirectory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

}  // namespace

WindowDrawing chooseWindowDrawing(bool rendererNamed, const std::filesystem::path& deviceDirectory) {
    if (rendererNamed || hasRenderNode(deviceDirectory)) {
        return WindowDrawing::renderer;
    }
    return WindowDrawing::ownPixels;
}

}  // namespace vantrill::window
