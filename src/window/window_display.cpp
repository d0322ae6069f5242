#include "window/window_display.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "screen/key_codes.hpp"
#include "platform/platform_failure.hpp"
#include "screen/shown_colours.hpp"
#include "screen/typed_character.hpp"
#include "screen/utf8_codec.hpp"
#include "window/picture_presenter.hpp"
#include "window/renderer_choice.hpp"
#include "window/renderer_presenter.hpp"
#include "window/surface_presenter.hpp"
#include "window/window_geometry.hpp"
#include "window/window_manager.hpp"
#include "window/x11_errors.hpp"

namespace vantrill::window {
namespace {

struct FramePacing {
    static constexpr int defaultRefreshRate = 60;  // Hz, when the display does not tell
    static constexpr Uint64 millisecondsPerSecond = 1000;
};

std::string sdlError(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

// Video drivers that show nothing on any screen; used only when named in
// SDL_VIDEODRIVER.
bool shownNowhere(const char* driver) {
    const std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// The smallest rectangle holding both.
platform::PixelRegion unite(platform::PixelRegion a, platform::PixelRegion b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

class WindowDisplay final : public screen::Display {
public:
    WindowDisplay(std::optional<platform::ClockMoment> clockStart, std::string title);
    ~WindowDisplay() override { close(); }
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    void present(const screen::Screen& screen) override;
    screen::KeyEvent readKey(screen::KeyWait wait) override;
    timekeeping::ClockReading now() override;
    void finish() override { close(); }

private:
    void open();
    void openPresenter();
    [[noreturn]] void failOpening(std::string_view what);
    void close();
    void drawPending();
    bool framePending() const { return wholeUnshown_ || !unshown_.empty(); }
    Uint64 frameDue() const { return lastFrameTicks_ + framePeriod_; }
    void waitForEventsUntil(Uint64 ticks);
    void takeWaitingEvents();
    void handle(const SDL_Event& event);
    void handleKeyDown(const SDL_Keysym& key);
    void handleText(std::string_view text);
    void toggleFullScreen();
    void keepSizeWithinLimits();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<PicturePresenter> presenter_;
    bool videoStarted_ = false;
    Uint64 framePeriod_ = 0;      // milliseconds between frames, at least
    Uint64 idleWait_ = 0;         // milliseconds a poll that finds no key waits: one frame
    Uint64 lastFrameTicks_ = 0;   // SDL ticks when the last frame was shown
    bool frameSincePoll_ = false;  // a frame was shown since the last poll
    std::deque<screen::KeyPress> keys_;
    bool closedByUser_ = false;
    std::optional<std::uint64_t> shownRevision_;
    std::unique_ptr<screen::Raster> picture_ = std::make_unique<screen::Raster>();
    // The screen's colours (0xRRGGBB) as last presented; what of them is not
    // shown yet: a rectangle of emulated pixels, or the whole window.
    std::vector<std::uint32_t> pixels_ =
        std::vector<std::uint32_t>(std::size_t{screen::RasterSize::width} * screen::RasterSize::height, 0);
    platform::PixelRegion unshown_;
    bool wholeUnshown_ = true;
    // While the program itself fills the screen with the window (no window
    // manager does it): where the window was before.
    std::optional<SDL_Rect> ownFullScreen_;
    // A size outside WindowLimits that the window was asked to leave.
    std::optional<PixelSize> sizeRefused_;
    std::optional<platform::ClockMoment> clockStart_;
    std::string title_;
    std::chrono::steady_clock::time_point steadyStart_ = std::chrono::steady_clock::now();
};

WindowDisplay::WindowDisplay(std::optional<platform::ClockMoment> clockStart, std::string title)
    : clockStart_(clockStart), title_(std::move(title)) {
    open();
}

void WindowDisplay::failOpening(std::string_view what) {
    const std::string reason = sdlError(what);
    close();
    throw WindowUnavailable{reason};
}

void WindowDisplay::open() {
    installX11ErrorHandler();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failOpening("cannot start the video system");
    }
    videoStarted_ = true;
    if (!SDL_getenv("SDL_VIDEODRIVER") && shownNowhere(SDL_GetCurrentVideoDriver())) {
        // SDL falls back to a driver that draws into memory when no display
        // server can be reached: the program would run unseen.
        close();
        throw WindowUnavailable{"no display server found: DISPLAY and WAYLAND_DISPLAY reach none"};
    }

    SDL_Rect usable{0, 0, WindowLimits::smallestWidth, WindowLimits::smallestHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const PixelRectangle size = startWindowSize(usable.w, usable.h);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                               SDL_WINDOWPOS_CENTERED_DISPLAY(0), size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        failOpening("cannot create the window");
    }
    SDL_SetWindowMinimumSize(window_, WindowLimits::smallestWidth, WindowLimits::smallestHeight);
    SDL_SetWindowMaximumSize(window_, WindowLimits::largestSide, WindowLimits::largestSide);
    openPresenter();

    // With vsync the renderer waits for the display; the frame slot then
    // only guards against a vsync that does not wait, at half a frame, so
    // that it never costs a frame. Without vsync the slot is a whole frame.
    SDL_DisplayMode mode{};
    int refreshRate = FramePacing::defaultRefreshRate;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > 0) {
        refreshRate = mode.refresh_rate;
    }
    framePeriod_ = FramePacing::millisecondsPerSecond / static_cast<Uint64>(refreshRate);
    idleWait_ = framePeriod_;
    if (presenter_->pacedByDisplay()) {
        framePeriod_ /= 2;
    }

    SDL_StartTextInput();
    drawPending();
}

// The window's own pixels unless a graphics processor or the user's
// SDL_RENDER_DRIVER asks for a renderer (see window/renderer_choice.hpp).
void WindowDisplay::openPresenter() {
    // Without this SDL backs the window's own pixels (which SDL's software
    // renderer draws into too) with an OpenGL texture, loading the graphics
    // library after all; SDL_FRAMEBUFFER_ACCELERATION in the environment
    // still decides.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const bool rendererNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (chooseWindowDrawing(rendererNamed, "/dev/dri") == WindowDrawing::ownPixels) {
        presenter_ = openSurfacePresenter(window_);
        if (presenter_) {
            return;
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer == nullptr) {
        failOpening("cannot create a renderer for the window");
    }
    presenter_ = openRendererPresenter(renderer);
}

void WindowDisplay::close() {
    presenter_.reset();
    if (window_ != nullptr) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_Quit();
        videoStarted_ = false;
    }
}

void WindowDisplay::present(const screen::Screen& screen) {
    if (window_ == nullptr || shownRevision_ == screen.revision) {
        return;
    }
    shownRevision_ = screen.revision;
    screen::renderScreen(screen, *picture_);
    const std::array<std::uint32_t, 16> colours = screen::shownColours(screen);
    platform::PixelRegion changed;
    for (int y = 0; y < screen::RasterSize::height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * screen::RasterSize::width;
        int first = screen::RasterSize::width;
        int last = -1;
        for (int x = 0; x < screen::RasterSize::width; ++x) {
            const std::uint32_t colour = colours[picture_->pixels[row + static_cast<std::size_t>(x)]] & 0xFFFFFFu;
            std::uint32_t& shown = pixels_[row + static_cast<std::size_t>(x)];
            if (colour != shown) {
                shown = colour;
                first = std::min(first, x);
                last = x;
            }
        }
        if (last >= 0) {
            changed = unite(changed, {first, y, last + 1, y + 1});
        }
    }
    unshown_ = unite(unshown_, changed);
    takeWaitingEvents();
    drawPending();
}

// Takes the events that come until the given SDL ticks (or the first one,
// and all that wait behind it).
void WindowDisplay::waitForEventsUntil(Uint64 ticks) {
    const Uint64 now = SDL_GetTicks64();
    SDL_Event event;
    if (now < ticks && SDL_WaitEventTimeout(&event, static_cast<int>(ticks - now)) != 0) {
        handle(event);
    }
    takeWaitingEvents();
}

// Shows the latest screen as one frame, at most one a frame slot: a screen
// presented before its slot waits for it, and is replaced by any that
// follows meanwhile. While keys wait the next one will change the screen
// again, so the frame waits for the screen after the last of them, a frame
// longer at most.
void WindowDisplay::drawPending() {
    if (!framePending()) {
        return;
    }
    const Uint64 ticks = SDL_GetTicks64();
    if (ticks < frameDue() || (!keys_.empty() && ticks < frameDue() + idleWait_)) {
        return;
    }
    presenter_->show(pixels_, unshown_, wholeUnshown_);
    unshown_ = {};
    wholeUnshown_ = false;
    lastFrameTicks_ = SDL_GetTicks64();
    frameSincePoll_ = true;
}

screen::KeyEvent WindowDisplay::readKey(screen::KeyWait wait) {
    if (window_ != nullptr) {
        takeWaitingEvents();
        drawPending();
        if (wait == screen::KeyWait::poll) {
            if (keys_.empty() && !closedByUser_ && framePending()) {
                waitForEventsUntil(frameDue());
                drawPending();
            } else if (keys_.empty() && !closedByUser_ && !frameSincePoll_) {
                waitForEventsUntil(SDL_GetTicks64() + idleWait_);
                drawPending();
            }
            frameSincePoll_ = false;
        } else {
            while (keys_.empty() && !closedByUser_) {
                if (framePending()) {
                    waitForEventsUntil(frameDue());
                    drawPending();
                    continue;
                }
                SDL_Event event;
                if (SDL_WaitEvent(&event) == 0) {
                    platform::failPlatform(sdlError("cannot wait for the keyboard"));
                }
                handle(event);
                drawPending();
            }
        }
    }
    if (closedByUser_ || window_ == nullptr) {
        return screen::KeyEvent{screen::KeyEvent::Kind::quit, {}};
    }
    if (keys_.empty()) {
        return screen::KeyEvent{};
    }
    const screen::KeyPress key = keys_.front();
    keys_.pop_front();
    return screen::KeyEvent{screen::KeyEvent::Kind::key, key};
}

void WindowDisplay::takeWaitingEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

void WindowDisplay::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closedByUser_ = true;
            break;
        case SDL_KEYDOWN:
            handleKeyDown(event.key.keysym);
            break;
        case SDL_TEXTINPUT:
            handleText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                keepSizeWithinLimits();
                wholeUnshown_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                wholeUnshown_ = true;
            }
            break;
        default:
            break;
    }
}

// A window manager keeps the window within the sizes it was given; without
// one any size can be set from outside, and the window asks once for the
// nearest size within its limits. A size that is kept all the same is drawn
// as well as it can be: below the smallest size by nearest pixel, beyond the
// largest not at all.
void WindowDisplay::keepSizeWithinLimits() {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
        return;
    }
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    const PixelSize allowed = allowedWindowSize(size.width, size.height);
    if (allowed == size) {
        sizeRefused_.reset();
        return;
    }
    if (sizeRefused_ == size) {
        return;
    }
    sizeRefused_ = size;
    SDL_SetWindowSize(window_, allowed.width, allowed.height);
}

void WindowDisplay::handleKeyDown(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    if (key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0)) {
        toggleFullScreen();
        return;
    }
    if (key.sym == SDLK_KP_ENTER) {
        keys_.push_back(screen::characterKey(screen::KeyCharacter::enter));
        return;
    }
    const std::string_view name = SDL_GetKeyName(key.sym);
    for (const screen::NamedKey& named : screen::namedKeys) {
        if (named.sdlName == name) {
            keys_.push_back(named.key);
            return;
        }
    }
}

// Text input carries the typed characters; control keys never come as text.
void WindowDisplay::handleText(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const std::optional<char32_t> codePoint = screen::decodeUtf8(text, index);
        if (!codePoint) {
            continue;
        }
        if (const std::optional<std::uint8_t> character = screen::typedCharacter(*codePoint)) {
            keys_.push_back(screen::characterKey(*character));
        }
    }
}

// Full screen through the window manager where one answers the request;
// where none does, the window itself is moved and sized to cover the screen
// and brought back to where it was on the next toggle. A window manager that
// refuses either leaves the window as it was; the picture always fills the
// size the window has.
void WindowDisplay::toggleFullScreen() {
    if (ownFullScreen_) {
        const SDL_Rect windowed = *ownFullScreen_;
        ownFullScreen_.reset();
        SDL_SetWindowSize(window_, windowed.w, windowed.h);
        SDL_SetWindowPosition(window_, windowed.x, windowed.y);
        return;
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    if (windowManagerShowsFullScreen(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) {
        return;
    }
    SDL_Rect windowed{};
    SDL_GetWindowPosition(window_, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window_, &windowed.w, &windowed.h);
    ownFullScreen_ = windowed;
    const PixelSize covering = allowedWindowSize(bounds.w, bounds.h);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, covering.width, covering.height);
}

timekeeping::ClockReading WindowDisplay::now() {
    if (!clockStart_) {
        return platform::clockReadingOf(platform::systemUniversalNow());
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - steadyStart_);
    return platform::clockReadingOf(*clockStart_ + elapsed);
}

}  // namespace

std::unique_ptr<screen::Display> openWindowDisplay(std::optional<platform::ClockMoment> clockStart,
                                                   std::string title) {
    return std::make_unique<WindowDisplay>(clockStart, std::move(title));
}

}  // namespace vantrill::window
