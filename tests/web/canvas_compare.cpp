// Checks that the page's canvas shows the same picture as a snapshot of the
// script display, pixel for pixel: the canvas's 640 x 350 backing store as
// read back with getImageData (RGBA bytes, row-major), against the
// snapshot's palette colours. The canvas must be opaque.
//   canvas_compare CANVAS.rgba SNAPSHOT.png
// Exit status: 0 when they are the same; 1 when they differ (the count and
// the first difference on standard error); 2 when a file cannot be read or
// the sizes do not match.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "palette_png.hpp"

namespace {

using vantrill::tools::PaletteImage;

struct CompareExit {
    static constexpr int same = 0;
    static constexpr int different = 1;
    static constexpr int unusable = 2;
};

struct Rgba {
    static constexpr std::size_t bytesPerPixel = 4;
    static constexpr std::uint8_t opaque = 0xFF;
};

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string hexColour(std::uint32_t colour) {
    std::ostringstream text;
    text << '#' << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << colour;
    return text.str();
}

int compare(const std::vector<std::uint8_t>& canvas, const PaletteImage& snapshot) {
    const std::size_t pixels = static_cast<std::size_t>(snapshot.width) * static_cast<std::size_t>(snapshot.height);
    if (canvas.size() != pixels * Rgba::bytesPerPixel) {
        std::cerr << "canvas_compare: the canvas has " << canvas.size() << " bytes, a " << snapshot.width
                  << "x" << snapshot.height << " snapshot needs " << pixels * Rgba::bytesPerPixel << '\n';
        return CompareExit::unusable;
    }
    long different = 0;
    std::string first;
    for (int y = 0; y < snapshot.height; ++y) {
        for (int x = 0; x < snapshot.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(snapshot.width) +
                                    static_cast<std::size_t>(x)) * Rgba::bytesPerPixel;
            const std::uint32_t shown = (std::uint32_t{canvas[at]} << 16) |
                                        (std::uint32_t{canvas[at + 1]} << 8) | canvas[at + 2];
            const std::uint32_t wanted = snapshot.colourAt(x, y);
            if (shown == wanted && canvas[at + 3] == Rgba::opaque) continue;
            ++different;
            if (first.empty()) {
                first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                        hexColour(shown) + " alpha " + std::to_string(canvas[at + 3]) +
                        ", the snapshot has " + hexColour(wanted);
            }
        }
    }
    if (different == 0) {
        return CompareExit::same;
    }
    std::cerr << "canvas_compare: " << different << " of " << pixels << " pixels differ; first: " << first
              << '\n';
    return CompareExit::different;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: canvas_compare CANVAS.rgba SNAPSHOT.png\n";
        return CompareExit::unusable;
    }
    try {
        const std::vector<std::uint8_t> canvas = readFile(argv[1]);
        const PaletteImage snapshot = vantrill::tools::decodePalettePng(readFile(argv[2]));
        return compare(canvas, snapshot);
    } catch (const std::exception& error) {
        std::cerr << "canvas_compare: " << error.what() << '\n';
        return CompareExit::unusable;
    }
}
