#include "web/web_display.hpp"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/sharp_scaling.hpp"
#include "screen/shown_colours.hpp"
#include "web/dom_key.hpp"

// The page's side of the display (web/page.js). Each wait hands the browser
// its event loop until the page wakes the program.

EM_ASYNC_JS(void, vantrill_show_picture,
            (const std::uint8_t* indices, const std::uint32_t* colours, const int* rectangles, int count), {
    await vantrillPage.showPicture(HEAPU8.subarray(indices, indices + 640 * 350),
                                   HEAPU32.slice(colours >> 2, (colours >> 2) + 16),
                                   HEAP32.slice(rectangles >> 2, (rectangles >> 2) + 4 * count));
});

EM_ASYNC_JS(void, vantrill_wait_for_key, (), { await vantrillPage.waitForKey(); });

EM_ASYNC_JS(void, vantrill_wait_for_key_or_pause, (), { await vantrillPage.waitForKeyOrPause(); });

EM_JS(int, vantrill_take_key, (int poll), { return vantrillPage.takeKey(poll !== 0); });

EM_JS(int, vantrill_key_waiting, (), { return vantrillPage.keyWaiting() ? 1 : 0; });

EM_JS(void, vantrill_program_ended, (), { vantrillPage.programEnded(); });

EM_JS(void, vantrill_refuse_start, (const char* message), { vantrillPage.programRefused(UTF8ToString(message)); });

// The parameter's UTF-8 bytes and, in *length, their count: the value may
// hold a NUL (%00), which must not end it early.
EM_JS(char*, vantrill_page_parameter, (const char* name, int* length), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    HEAP32[length >> 2] = size - 1;
    return text;
});

// The page's keydown handler asks which key press a key stands for: the
// packed key press (packedKey), or 0 for a key the program does not take.
extern "C" EMSCRIPTEN_KEEPALIVE int vantrill_web_key(const char* key) {
    const std::optional<vantrill::screen::KeyPress> press = vantrill::web::domKeyPress(key);
    return press ? vantrill::web::packedKey(*press) : 0;
}

// The sample positions of the shown canvas at one size (see
// vantrill_web_scale), made when the canvas takes the size and kept by the
// page until it takes another, so that a frame's rectangles do not make them
// again.
struct ShownScales {
    vantrill::platform::AxisScale columns;
    vantrill::platform::AxisScale rows;
};

extern "C" EMSCRIPTEN_KEEPALIVE ShownScales* vantrill_web_scales(int shownWidth, int shownHeight) {
    using namespace vantrill;
    assert(shownWidth > 0 && shownHeight > 0);
    return new ShownScales{platform::AxisScale(screen::RasterSize::width, shownWidth),
                           platform::AxisScale(screen::RasterSize::height, shownHeight)};
}

extern "C" EMSCRIPTEN_KEEPALIVE void vantrill_web_free_scales(ShownScales* scales) { delete scales; }

// The page's drawing asks for the shown canvas's pixels that read a
// rectangle [x0, x1) x [y0, y1) of the picture, scaled to the canvas's size
// as the window scales (platform/sharp_scaling), with the scales of that
// size (vantrill_web_scales).
// Reads: colours, the 640 x 350 picture as 0xRRGGBB, row by row.
// Writes: region[0..3], the canvas's rectangle [x0, x1) x [y0, y1) those
// pixels cover, and its pixels into out as RGBA bytes, row by row, when
// they fit in capacity pixels. Returns the pixels written, or -1 when they
// would not fit (nothing written into out then).
extern "C" EMSCRIPTEN_KEEPALIVE int vantrill_web_scale(const ShownScales* scales, const std::uint32_t* colours,
                                                       int x0, int y0, int x1, int y1, std::uint32_t* out,
                                                       int capacity, int* region) {
    using namespace vantrill;
    constexpr int width = screen::RasterSize::width;
    constexpr int height = screen::RasterSize::height;
    assert(scales != nullptr && 0 <= x0 && x0 <= x1 && x1 <= width && 0 <= y0 && y0 <= y1 && y1 <= height);
    const platform::AxisScale::Range across = scales->columns.outputsReading(x0, x1);
    const platform::AxisScale::Range down = scales->rows.outputsReading(y0, y1);
    const platform::PixelRegion shown{across.first, down.first, across.last, down.last};
    region[0] = shown.x0;
    region[1] = shown.y0;
    region[2] = shown.x1;
    region[3] = shown.y1;
    if (shown.empty()) return 0;
    const int pixels = (shown.x1 - shown.x0) * (shown.y1 - shown.y0);
    if (pixels > capacity) return -1;
    // RGBA bytes in memory: red lowest in a little-endian word.
    const platform::PixelLayout rgba{0, 8, 16, 0xFF000000u};
    platform::scalePicture(std::span<const std::uint32_t>(colours, std::size_t{width} * height), width,
                           scales->columns, scales->rows, shown, out, shown.x1 - shown.x0, rgba);
    return pixels;
}

namespace vantrill::web {
namespace {

// Rectangles [x0, x1) x [y0, y1) that together hold every pixel where two
// pictures differ, each within one band of text rows' height: in each band
// the columns where anything changed, in runs that take in gaps narrower
// than a glyph's width or two, so that a changed clock and a moved moon in
// one band make two small rectangles, not one across the screen.
struct ChangedRectangle {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

struct ChangeBands {
    static constexpr int height = 14;       // a text row
    static constexpr int widestGap = 16;    // columns of no change a run takes in
};

void addBandChanges(const screen::Raster& before, const screen::Raster& after, int y0, int y1,
                    std::vector<ChangedRectangle>& out) {
    constexpr int width = screen::RasterSize::width;
    std::array<bool, width> changed{};
    bool anyChanged = false;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* was = &before.pixels[std::size_t(y) * width];
        const std::uint8_t* is = &after.pixels[std::size_t(y) * width];
        // Most rows of an animation's frame are as they were: one comparison
        // of the whole row passes them.
        if (std::memcmp(was, is, width) == 0) continue;
        anyChanged = true;
        for (int x = 0; x < width; ++x) changed[std::size_t(x)] = changed[std::size_t(x)] || was[x] != is[x];
    }
    if (!anyChanged) return;
    int x = 0;
    while (x < width) {
        while (x < width && !changed[std::size_t(x)]) ++x;
        if (x == width) break;
        const int start = x;
        int end = x + 1;  // past the last changed column of the run
        for (int gap = 0; x < width && gap <= ChangeBands::widestGap; ++x) {
            if (changed[std::size_t(x)]) {
                end = x + 1;
                gap = 0;
            } else {
                ++gap;
            }
        }
        out.push_back(ChangedRectangle{start, y0, end, y1});
        x = end;
    }
}

std::vector<ChangedRectangle> changedRectangles(const screen::Raster& before, const screen::Raster& after) {
    std::vector<ChangedRectangle> rectangles;
    for (int y = 0; y < screen::RasterSize::height; y += ChangeBands::height) {
        addBandChanges(before, after, y, std::min(y + ChangeBands::height, screen::RasterSize::height), rectangles);
    }
    return rectangles;
}

struct NoKey {
    static constexpr int packed = 0;
};

class WebDisplay final : public screen::Display {
public:
    explicit WebDisplay(std::optional<platform::ClockMoment> clockStart) : clockStart_(clockStart) {}

    void present(const screen::Screen& screen) override;
    screen::KeyEvent readKey(screen::KeyWait wait) override;
    timekeeping::ClockReading now() override;
    void finish() override { vantrill_program_ended(); }

private:
    std::optional<std::uint64_t> shownRevision_;
    bool frameSincePoll_ = false;  // a frame was shown since the last poll
    std::unique_ptr<screen::Raster> picture_ = std::make_unique<screen::Raster>();
    std::unique_ptr<screen::Raster> shown_ = std::make_unique<screen::Raster>();  // on the page
    std::optional<std::array<std::uint32_t, 16>> shownColours_;
    std::optional<platform::ClockMoment> clockStart_;
    std::chrono::steady_clock::time_point steadyStart_ = std::chrono::steady_clock::now();
};

void WebDisplay::present(const screen::Screen& screen) {
    if (shownRevision_ == screen.revision) {
        return;
    }
    shownRevision_ = screen.revision;
    screen::renderScreen(screen, *picture_);
    const std::array<std::uint32_t, 16> colours = screen::shownColours(screen);
    std::vector<ChangedRectangle> rectangles{
        ChangedRectangle{0, 0, screen::RasterSize::width, screen::RasterSize::height}};
    if (shownColours_ == colours) {
        rectangles = changedRectangles(*shown_, *picture_);
    }
    shownColours_ = colours;
    std::swap(shown_, picture_);
    // A new screen takes a frame even when no pixel changed, so that an
    // animation keeps one step a frame.
    std::vector<int> corners;
    corners.reserve(rectangles.size() * 4);
    for (const ChangedRectangle& r : rectangles) corners.insert(corners.end(), {r.x0, r.y0, r.x1, r.y1});
    vantrill_show_picture(shown_->pixels.data(), colours.data(), corners.data(),
                          static_cast<int>(rectangles.size()));
    frameSincePoll_ = true;
}

screen::KeyEvent WebDisplay::readKey(screen::KeyWait wait) {
    int packed = NoKey::packed;
    if (wait == screen::KeyWait::poll) {
        if (vantrill_key_waiting() == 0 && !frameSincePoll_) {
            vantrill_wait_for_key_or_pause();
        }
        frameSincePoll_ = false;
        packed = vantrill_take_key(1);
    } else {
        while (vantrill_key_waiting() == 0) {
            vantrill_wait_for_key();
        }
        packed = vantrill_take_key(0);
    }
    if (packed == NoKey::packed) {
        return screen::KeyEvent{};
    }
    return screen::KeyEvent{screen::KeyEvent::Kind::key, unpackedKey(packed)};
}

timekeeping::ClockReading WebDisplay::now() {
    using namespace std::chrono;
    if (clockStart_) {
        return platform::clockReadingOf(*clockStart_ +
                                         duration_cast<microseconds>(steady_clock::now() - steadyStart_));
    }
    // The system clock is the browser's (Date.now), in Universal Time.
    return platform::clockReadingOf(platform::systemUniversalNow());
}

}  // namespace

std::unique_ptr<screen::Display> openWebDisplay(std::optional<platform::ClockMoment> clockStart) {
    return std::make_unique<WebDisplay>(clockStart);
}

std::optional<std::string> pageParameter(const char* name) {
    int length = 0;
    char* text = vantrill_page_parameter(name, &length);
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string setting(text, static_cast<std::size_t>(length));
    std::free(text);
    return setting;
}

void refuseStart(const std::string& message) { vantrill_refuse_start(message.c_str()); }

}  // namespace vantrill::web
