// Reading an X window dump, as `xwd -silent -id WINDOW` writes it, into
// plain colours: a ZPixmap of 24 or 32 bits per pixel from a TrueColor or
// DirectColor visual (the latter's channels looked up in the dumped
// colour map). Anything else is refused with a message.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantrill::tools {

// A picture as the window showed it.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row-major

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Throws std::runtime_error naming what does not fit.
RgbImage decodeXwd(std::span<const std::uint8_t> file);

}  // namespace vantrill::tools
