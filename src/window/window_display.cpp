#include "window/window_display.hpp"

#include <SDL.h>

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
#include "window/window_geometry.hpp"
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

class WindowDisplay final : public screen::Display {
public:
    explicit WindowDisplay(std::optional<platform::LocalMoment> clockStart);
    ~WindowDisplay() override { close(); }
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    void present(const screen::Screen& screen) override;
    screen::KeyEvent readKey(screen::KeyWait wait) override;
    text::LocalDateTime now() override;
    void finish() override { close(); }

private:
    void open();
    [[noreturn]] void failOpening(std::string_view what);
    void close();
    void drawFrame();
    void waitForFrameSlot() const;
    void takeWaitingEvents();
    void handle(const SDL_Event& event);
    void handleKeyDown(const SDL_Keysym& key);
    void handleText(std::string_view text);
    void toggleFullScreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool videoStarted_ = false;
    Uint64 framePeriod_ = 0;      // milliseconds between frames, at least
    Uint64 idleWait_ = 0;         // milliseconds a poll that finds no key waits: one frame
    Uint64 lastFrameTicks_ = 0;   // SDL ticks when the last frame was shown
    bool frameSincePoll_ = false;  // a frame was shown since the last poll
    std::deque<screen::KeyPress> keys_;
    bool closedByUser_ = false;
    std::optional<std::uint64_t> shownRevision_;
    std::unique_ptr<screen::Raster> picture_ = std::make_unique<screen::Raster>();
    std::vector<std::uint32_t> pixels_ =
        std::vector<std::uint32_t>(std::size_t{screen::RasterSize::width} * screen::RasterSize::height, 0);
    std::optional<platform::LocalMoment> clockStart_;
    std::chrono::steady_clock::time_point steadyStart_ = std::chrono::steady_clock::now();
};

WindowDisplay::WindowDisplay(std::optional<platform::LocalMoment> clockStart) : clockStart_(clockStart) {
    open();
}

void WindowDisplay::failOpening(std::string_view what) {
    const std::string reason = sdlError(what);
    close();
    throw WindowUnavailable{reason};
}

void WindowDisplay::open() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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

    SDL_Rect usable{0, 0, 640, 480};
    SDL_GetDisplayUsableBounds(0, &usable);
    const PixelRectangle size = startWindowSize(usable.w, usable.h);
    window_ = SDL_CreateWindow("Vantrill", SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                               SDL_WINDOWPOS_CENTERED_DISPLAY(0), size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        failOpening("cannot create the window");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ == nullptr) {
        failOpening("cannot create a renderer for the window");
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 screen::RasterSize::width, screen::RasterSize::height);
    if (texture_ == nullptr) {
        failOpening("cannot create the picture's texture");
    }

    // With vsync the renderer waits for the display; the frame slot then
    // only guards against a vsync that does not wait, at half a frame, so
    // that it never costs a frame. Without vsync the slot is a whole frame.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_DisplayMode mode{};
    int refreshRate = FramePacing::defaultRefreshRate;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > 0) {
        refreshRate = mode.refresh_rate;
    }
    framePeriod_ = FramePacing::millisecondsPerSecond / static_cast<Uint64>(refreshRate);
    idleWait_ = framePeriod_;
    if (vsync) {
        framePeriod_ /= 2;
    }

    SDL_StartTextInput();
    if (SDL_UpdateTexture(texture_, nullptr, pixels_.data(),
                          screen::RasterSize::width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        failOpening("cannot fill the picture's texture");
    }
    drawFrame();
}

void WindowDisplay::close() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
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
    for (std::size_t k = 0; k < pixels_.size(); ++k) {
        pixels_[k] = 0xFF000000u | colours[picture_->pixels[k]];
    }
    if (SDL_UpdateTexture(texture_, nullptr, pixels_.data(),
                          screen::RasterSize::width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        platform::failPlatform(sdlError("cannot update the window's picture"));
    }
    drawFrame();
}

void WindowDisplay::waitForFrameSlot() const {
    const Uint64 due = lastFrameTicks_ + framePeriod_;
    const Uint64 ticks = SDL_GetTicks64();
    if (ticks < due) {
        SDL_Delay(static_cast<Uint32>(due - ticks));
    }
}

// The picture at the largest 4:3 size the window's drawable area holds,
// centred on black.
void WindowDisplay::drawFrame() {
    waitForFrameSlot();
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        platform::failPlatform(sdlError("cannot measure the window"));
    }
    const PixelRectangle picture = letterboxRectangle(width, height);
    const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
    if (SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE) != 0 ||
        SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, &target) != 0) {
        platform::failPlatform(sdlError("cannot draw the window"));
    }
    SDL_RenderPresent(renderer_);
    lastFrameTicks_ = SDL_GetTicks64();
    frameSincePoll_ = true;
}

screen::KeyEvent WindowDisplay::readKey(screen::KeyWait wait) {
    if (window_ != nullptr) {
        takeWaitingEvents();
        if (wait == screen::KeyWait::poll) {
            SDL_Event event;
            if (keys_.empty() && !closedByUser_ && !frameSincePoll_ &&
                SDL_WaitEventTimeout(&event, static_cast<int>(idleWait_)) != 0) {
                handle(event);
                takeWaitingEvents();
            }
            frameSincePoll_ = false;
        } else {
            while (keys_.empty() && !closedByUser_) {
                SDL_Event event;
                if (SDL_WaitEvent(&event) == 0) {
                    platform::failPlatform(sdlError("cannot wait for the keyboard"));
                }
                handle(event);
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
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                drawFrame();
            }
            break;
        default:
            break;
    }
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

// A toggle that the window system refuses leaves the window as it was.
void WindowDisplay::toggleFullScreen() {
    const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

text::LocalDateTime WindowDisplay::now() {
    if (!clockStart_) {
        return platform::localDateTimeOf(platform::systemUniversalNow());
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - steadyStart_);
    return platform::localDateTimeOf(*clockStart_ + elapsed);
}

}  // namespace

std::unique_ptr<screen::Display> openWindowDisplay(std::optional<platform::LocalMoment> clockStart) {
    return std::make_unique<WindowDisplay>(clockStart);
}

}  // namespace vantrill::window
