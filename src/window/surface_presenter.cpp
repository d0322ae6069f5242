/*
 * Scales the picture straight into the window surface and has SDL show what was written. Between
 * calls only layout_ is kept; the surface is fetched anew in each show(), because SDL replaces it
 * when the window is resized. A partial update relies on the surface still holding the earlier
 * picture, so a new surface size turns the call into a whole one.
 */
#include "window/surface_presenter.hpp"

#include <optional>
#include <string>

#include "platform/platform_failure.hpp"
#include "screen/raster.hpp"
#include "window/picture_layout.hpp"

namespace vantrill::window {
namespace {

class SurfacePresenter final : public PicturePresenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}

    void show(std::span<const std::uint32_t> picture, platform::PixelRegion changed, bool whole) override;
    bool pacedByDisplay() const override { return false; }

private:
    SDL_Window* window_;
    std::optional<PictureLayout> layout_;
};

[[noreturn]] void fail(const char* what) { platform::failPlatform(std::string(what) + ": " + SDL_GetError()); }

void SurfacePresenter::show(std::span<const std::uint32_t> picture, platform::PixelRegion changed, bool whole) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    if (width > WindowLimits::largestSide || height > WindowLimits::largestSide) {
        return;  // its surface would take gigabytes; the window is being brought back to the limit
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        fail("cannot reach the window's pixels");
    }
    // Measured on the surface itself, so that the offsets worked out below fit the memory they
    // index.
    if (!layout_ || layout_->drawable() != PixelSize{surface->w, surface->h}) {
        layout_.emplace(surface->w, surface->h, WindowLimits::largestSide);
        whole = true;
    }
    const platform::PixelRegion region = whole ? layout_->wholePicture() : layout_->windowPixelsReading(changed);
    if (!whole && region.empty()) {
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        fail("cannot draw into the window");
    }
    // The bars are painted only here; partial updates write inside the picture and leave them
    // alone.
    if (whole) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    const PixelRectangle& at = layout_->picture();
    const int pitch = surface->pitch / 4;
    if (!region.empty()) {
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        // The channel positions come from the surface's format, which the window decides.
        const platform::PixelLayout layout{surface->format->Rshift, surface->format->Gshift, surface->format->Bshift,
                                 surface->format->Amask};
        // The output starts at the region's corner within the surface. With the picture at (80, 0)
        // and a region from (10, 5), that is 5 * pitch + 90 pixels in, pitch being counted in
        // pixels.
        platform::scalePicture(picture, screen::RasterSize::width, layout_->columns(), layout_->rows(), region,
                     pixels + static_cast<std::ptrdiff_t>(at.y + region.y0) * pitch + at.x + region.x0, pitch,
                     layout);
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    const SDL_Rect rectangle{at.x + region.x0, at.y + region.y0, region.x1 - region.x0, region.y1 - region.y0};
    // A whole update shows the bars too, which the rectangle leaves out.
    const int shown = whole ? SDL_UpdateWindowSurface(window_) : SDL_UpdateWindowSurfaceRects(window_, &rectangle, 1);
    if (shown != 0) {
        fail("cannot show the window");
    }
}

}  // namespace

std::unique_ptr<PicturePresenter> openSurfacePresenter(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // show() writes 32-bit words and divides the pitch by 4, so it needs four bytes a pixel.
    if (surface == nullptr || surface->format->BytesPerPixel != 4) {
        return nullptr;
    }
    return std::make_unique<SurfacePresenter>(window);
}

}  // namespace vantrill::window
