// Asks an X window to close the way a window manager does when its user
// clicks the close button: a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW. (Destroying the window from outside, as `xdotool
// windowclose` does, is not a close request: the client then fails on its
// next request for the window.)
//   window_close_request WINDOW_ID
// WINDOW_ID as xdotool prints it (decimal) or in hexadecimal with 0x.
// Exit status: 0 when the message was sent; 1 when the display cannot be
// opened or the window does not take close requests; 2 on a bad argument.
#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

struct CloseExit {
    static constexpr int sent = 0;
    static constexpr int refused = 1;
    static constexpr int usage = 2;
};

// Whether the window lists WM_DELETE_WINDOW among the protocols it takes.
bool takesCloseRequests(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return false;
    }
    bool found = false;
    for (int k = 0; k < count; ++k) {
        found = found || protocols[k] == deleteWindow;
    }
    XFree(protocols);
    return found;
}

int sendCloseRequest(Display* display, Window window) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!takesCloseRequests(display, window, deleteWindow)) {
        std::cerr << "window_close_request: the window does not take WM_DELETE_WINDOW\n";
        return CloseExit::refused;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return CloseExit::sent;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: window_close_request WINDOW_ID\n";
        return CloseExit::usage;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || window == 0) {
        std::cerr << "window_close_request: '" << argv[1] << "' is not a window id\n";
        return CloseExit::usage;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "window_close_request: cannot open the X display\n";
        return CloseExit::refused;
    }
    const int status = sendCloseRequest(display, window);
    XCloseDisplay(display);
    return status;
}
