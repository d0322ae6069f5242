// Makes the X server answer with an error under the program's X error
// handler: "send" posts a message to a window that is gone, as SDL's late
// wake-up does, then prints "kept running"; "destroy" destroys a window that
// is gone, which must end the program with the handler's message.
//   x11_error_probe send|destroy      (DISPLAY names the server)
#include <X11/Xlib.h>

#include <cstdio>
#include <string_view>

#include "window/x11_errors.hpp"

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode != "send" && mode != "destroy") {
        std::fprintf(stderr, "usage: x11_error_probe send|destroy\n");
        return 2;
    }
    vantrill::window::installX11ErrorHandler();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_error_probe: cannot open the display\n");
        return 2;
    }
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(display, gone);
    if (mode == "send") {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = gone;
        message.xclient.format = 32;
        XSendEvent(display, gone, False, NoEventMask, &message);
    } else {
        XDestroyWindow(display, gone);
    }
    XSync(display, False);
    XCloseDisplay(display);
    std::puts("kept running");
    return 0;
}
