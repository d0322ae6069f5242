/*
 * Scales the picture into a streaming texture and has the SDL renderer draw that texture on a
 * cleared window. show() measures the output at each call; when the size is new it replaces
 * layout_, has makeTexture() make a texture of the new picture size, and fills all of it. At an
 * unchanged size only the region that reads the changed pixels is written, and the rest of the
 * texture keeps what earlier calls put there.
 */
#include "window/renderer_presenter.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/platform_failure.hpp"
#include "screen/raster.hpp"
#include "window/picture_layout.hpp"

namespace vantrill::window {
namespace {

[[noreturn]] void fail(const char* what) { platform::failPlatform(std::string(what) + ": " + SDL_GetError()); }

class RendererPresenter final : public PicturePresenter {
public:
    explicit RendererPresenter(SDL_Renderer* renderer);
    ~RendererPresenter() override;
    RendererPresenter(const RendererPresenter&) = delete;
    RendererPresenter& operator=(const RendererPresenter&) = delete;

    void show(std::span<const std::uint32_t> picture, platform::PixelRegion changed, bool whole) override;
    bool pacedByDisplay() const override { return vsync_; }

private:
    void makeTexture();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool vsync_ = false;
    int largest_ = WindowLimits::largestSide;  // pixels the texture may have either way
    std::optional<PictureLayout> layout_;
};

RendererPresenter::RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // If the query fails, vsync_ stays false and largest_ keeps the window's limit.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        // A maximum of 0 states no bound; taken into the minimum it would bring largest_ down to
        // 0.
        if (info.max_texture_width > 0) largest_ = std::min(largest_, info.max_texture_width);
        if (info.max_texture_height > 0) largest_ = std::min(largest_, info.max_texture_height);
    }
}

RendererPresenter::~RendererPresenter() {
    // The texture goes before its renderer, because SDL_DestroyRenderer frees the renderer's
    // textures as well.
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    SDL_DestroyRenderer(renderer_);
}

void RendererPresenter::makeTexture() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        // Set to null at once: with an empty layout no new texture follows, and show() and the
        // destructor test this pointer.
        texture_ = nullptr;
    }
    if (layout_->empty()) {
        return;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 layout_->picture().width, layout_->picture().height);
    if (texture_ == nullptr) {
        fail("cannot make the picture's texture");
    }
    // The texture is copied one to one: no filter of the renderer's own.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
}

void RendererPresenter::show(std::span<const std::uint32_t> picture, platform::PixelRegion changed, bool whole) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        fail("cannot measure the window");
    }
    if (width > WindowLimits::largestSide || height > WindowLimits::largestSide) {
        return;  // beyond what is drawn; the window is being brought back to the limit
    }
    // The texture's size and the scales both follow from the drawable size, so they are replaced
    // together. The new texture holds no picture yet, hence the whole one is drawn.
    if (!layout_ || layout_->drawable() != PixelSize{width, height}) {
        layout_.emplace(width, height, largest_);
        makeTexture();
        whole = true;
    }
    const platform::PixelRegion region = whole ? layout_->wholePicture() : layout_->windowPixelsReading(changed);
    // Only a partial update may stop here. A whole one with an empty picture still has to clear
    // the window to black.
    if (!whole && region.empty()) {
        return;
    }
    if (!region.empty()) {
        const SDL_Rect rectangle{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, &rectangle, &pixels, &pitch) != 0) {
            fail("cannot update the window's picture");
        }
        // SDL_LockTexture points pixels at the rectangle's own corner, so no offset is added. The
        // pitch is in bytes, hence the division by 4 for 32-bit pixels. The shifts 16, 8 and 0
        // with full alpha match ARGB8888.
        platform::scalePicture(picture, screen::RasterSize::width, layout_->columns(), layout_->rows(), region,
                     static_cast<std::uint32_t*>(pixels), pitch / 4, platform::PixelLayout{16, 8, 0, 0xFF000000u});
        SDL_UnlockTexture(texture_);
    }
    const PixelRectangle& at = layout_->picture();
    const SDL_Rect target{at.x, at.y, at.width, at.height};
    // SDL does not promise to keep the back buffer after a present, so each frame clears it and
    // copies the full texture, however small the change.
    if (SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE) != 0 || SDL_RenderClear(renderer_) != 0 ||
        (texture_ != nullptr && SDL_RenderCopy(renderer_, texture_, nullptr, &target) != 0)) {
        fail("cannot draw the window");
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace

std::unique_ptr<PicturePresenter> openRendererPresenter(SDL_Renderer* renderer) {
    return std::make_unique<RendererPresenter>(renderer);
}

}  // namespace vantrill::window
