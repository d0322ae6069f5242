/*
 * Finds out from properties on the X root window whether a full screen request will be answered.
 * The check runs on SDL's own X connection, first for a running window manager and then through
 * the list of what it supports. Each property is read by a short-lived object that owns the data
 * Xlib returns.
 */
#include "window/window_manager.hpp"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vantrill::window {
namespace {

// The window IDs or atoms of a root window property; count 0 when it is
// not set. The data is freed with the object.
class RootProperty {
public:
    RootProperty(::Display* display, const char* name, Atom type) {
        // True only looks the name up: an atom nobody has created comes back as None, the read is
        // skipped and the count stays 0.
        const Atom property = XInternAtom(display, name, True);
        Atom actualType = None;
        int format = 0;
        unsigned long after = 0;
        constexpr long longest = 4096;  // 32-bit items read, at most
        if (property != None &&
            XGetWindowProperty(display, DefaultRootWindow(display), property, 0, longest, False, type, &actualType,
                               &format, &count_, &after, &data_) == Success &&
            (actualType != type || format != 32)) {
            // at() reads the data as longs, which holds only for format 32, so another type or
            // format counts as empty. The data itself is still freed by the destructor.
            count_ = 0;
        }
    }
    ~RootProperty() {
        if (data_ != nullptr) XFree(data_);
    }
    // A copy would free the same data twice.
    RootProperty(const RootProperty&) = delete;
    RootProperty& operator=(const RootProperty&) = delete;

    unsigned long count() const { return data_ != nullptr ? count_ : 0; }
    // Xlib hands 32-bit items back as longs.
    unsigned long at(unsigned long index) const { return reinterpret_cast<const unsigned long*>(data_)[index]; }

private:
    unsigned char* data_ = nullptr;
    unsigned long count_ = 0;
};

}  // namespace

bool windowManagerShowsFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the structure to know its layout, so it is set before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    ::Display* display = info.info.x11.display;
    if (RootProperty(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).count() == 0) {
        return false;
    }
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    const RootProperty supported(display, "_NET_SUPPORTED", XA_ATOM);
    for (unsigned long k = 0; k < supported.count(); ++k) {
        // A None atom means the name does not exist on this server, so no entry may match it.
        if (fullScreen != None && supported.at(k) == fullScreen) {
            return true;
        }
    }
    return false;
}

}  // namespace vantrill::window
