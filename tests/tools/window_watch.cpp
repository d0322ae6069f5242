// Watches an X window's picture and tells when it last changed: reads the
// whole window (XGetImage) over and over, a read every millisecond or so,
// and ends once the picture has stayed the same for a given time.
//   window_watch WINDOW_ID QUIET_SECONDS
// WINDOW_ID as xdotool prints it (decimal) or in hexadecimal with 0x.
// Prints the time of the last change as nanoseconds since the epoch (the
// real-time clock, as `date +%s%N` gives it), and how many changes it saw.
// Exit status: 0 after a quiet spell; 1 when the display or the window
// cannot be read; 2 on a bad argument.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

struct WatchExit {
    static constexpr int quiet = 0;
    static constexpr int unreadable = 1;
    static constexpr int usage = 2;
};

// FNV-1a over the image's bytes.
std::uint64_t pictureHash(const XImage& image) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data);
    const std::size_t size = static_cast<std::size_t>(image.bytes_per_line) * static_cast<std::size_t>(image.height);
    for (std::size_t k = 0; k < size; ++k) {
        hash = (hash ^ bytes[k]) * 1099511628211ull;
    }
    return hash;
}

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_watch WINDOW_ID QUIET_SECONDS\n";
        return WatchExit::usage;
    }
    char* end = nullptr;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    const double quietSeconds = std::strtod(argv[2], nullptr);
    if (end == argv[1] || *end != '\0' || !(quietSeconds > 0)) {
        std::cerr << "window_watch: bad argument\n";
        return WatchExit::usage;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "window_watch: cannot open the display\n";
        return WatchExit::unreadable;
    }
    const auto window = static_cast<Window>(id);
    const auto quiet = static_cast<std::int64_t>(quietSeconds * 1e9);
    std::uint64_t lastHash = 0;
    std::int64_t lastChange = nowNanoseconds();
    long changes = -1;  // the first read is the picture as it was
    for (;;) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0) {
            std::cerr << "window_watch: the window is gone\n";
            return WatchExit::unreadable;
        }
        XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        const std::int64_t at = nowNanoseconds();
        if (image == nullptr) {
            std::cerr << "window_watch: cannot read the window\n";
            return WatchExit::unreadable;
        }
        const std::uint64_t hash = pictureHash(*image);
        XDestroyImage(image);
        if (changes < 0 || hash != lastHash) {
            lastHash = hash;
            lastChange = at;
            ++changes;
        } else if (at - lastChange > quiet) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    XCloseDisplay(display);
    std::cout << lastChange << ' ' << changes << '\n';
    return WatchExit::quiet;
}
