#include "web/web_display.hpp"

#include <emscripten.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "screen/shown_colours.hpp"
#include "web/dom_key.hpp"

// The page's side of the display (web/page.js). Each wait hands the browser
// its event loop until the page wakes the program.

EM_ASYNC_JS(void, vantrill_show_picture, (const std::uint8_t* pixels, int size), {
    await vantrillPage.showPicture(HEAPU8.subarray(pixels, pixels + size));
});

EM_ASYNC_JS(void, vantrill_wait_for_key, (), { await vantrillPage.waitForKey(); });

EM_ASYNC_JS(void, vantrill_wait_for_key_or_pause, (), { await vantrillPage.waitForKeyOrPause(); });

EM_JS(int, vantrill_take_key, (int poll), { return vantrillPage.takeKey(poll !== 0); });

EM_JS(int, vantrill_key_waiting, (), { return vantrillPage.keyWaiting() ? 1 : 0; });

EM_JS(void, vantrill_program_ended, (), { vantrillPage.programEnded(); });

EM_JS(void, vantrill_refuse_start, (const char* message), { vantrillPage.programRefused(UTF8ToString(message)); });

// The parameter's UTF-8 bytes and, in *length, their count: the value may
// hold a NUL (%00), which must not end it early.
EM_JS(char*, vantrill_clock_parameter, (int* length), {
    const value = new URLSearchParams(location.search).get('clock');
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

namespace vantrill::web {
namespace {

struct Rgba {
    static constexpr std::size_t bytesPerPixel = 4;
    static constexpr std::uint8_t opaque = 0xFF;
};

struct NoKey {
    static constexpr int packed = 0;
};

class WebDisplay final : public screen::Display {
public:
    explicit WebDisplay(std::optional<platform::ClockMoment> clockStart) : clockStart_(clockStart) {}

    void present(const screen::Screen& screen) override;
    screen::KeyEvent readKey(screen::KeyWait wait) override;
    text::ClockReading now() override;
    void finish() override { vantrill_program_ended(); }

private:
    std::optional<std::uint64_t> shownRevision_;
    bool frameSincePoll_ = false;  // a frame was shown since the last poll
    std::unique_ptr<screen::Raster> picture_ = std::make_unique<screen::Raster>();
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(
        std::size_t{screen::RasterSize::width} * screen::RasterSize::height * Rgba::bytesPerPixel, 0);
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
    for (std::size_t k = 0; k < picture_->pixels.size(); ++k) {
        const std::uint32_t colour = colours[picture_->pixels[k]];
        std::uint8_t* pixel = &pixels_[k * Rgba::bytesPerPixel];
        pixel[0] = static_cast<std::uint8_t>(colour >> 16);
        pixel[1] = static_cast<std::uint8_t>(colour >> 8);
        pixel[2] = static_cast<std::uint8_t>(colour);
        pixel[3] = Rgba::opaque;
    }
    vantrill_show_picture(pixels_.data(), static_cast<int>(pixels_.size()));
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

text::ClockReading WebDisplay::now() {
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

std::optional<std::string> pageClockSetting() {
    int length = 0;
    char* text = vantrill_clock_parameter(&length);
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string setting(text, static_cast<std::size_t>(length));
    std::free(text);
    return setting;
}

void refuseStart(const std::string& message) { vantrill_refuse_start(message.c_str()); }

}  // namespace vantrill::web
