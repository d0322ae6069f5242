/*
 * Handles X protocol errors for the whole process, since Xlib keeps one error handler for all
 * connections.
 */
#include "window/x11_errors.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <string>

#include "platform/platform_failure.hpp"

namespace vantrill::window {
namespace {

int handleError(::Display* display, XErrorEvent* error) {
    // Both codes must match: a BadWindow from any other request still goes to failPlatform. Xlib
    // ignores the value returned here.
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    platform::failPlatform("the X server refused a request (" + std::string(text) + ", request " +
                 std::to_string(error->request_code) + ")");
}

}  // namespace

void installX11ErrorHandler() { XSetErrorHandler(handleError); }

}  // namespace vantrill::window
