// Checks that a dump of the program's window shows the same picture as a
// snapshot of the script display. The window holds the 640 x 350 screen at
// the largest 4:3 size that fits, centred on black: this finds that
// rectangle from the window's size alone, reads the window at the centre of
// each emulated pixel and compares its colour with the snapshot's palette
// colour, and checks that the bars around it are black. The window's sharp
// scaling shows the window pixel at the centre of every emulated pixel
// unblended, so no mismatch is allowed.
//   window_capture_compare WINDOW.xwd SNAPSHOT.png
// Exit status: 0 when the window shows the snapshot; 1 when it does not
// (the counts and the first difference on standard error); 2 when a file
// cannot be read or the window is too small to show every pixel.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "palette_png.hpp"
#include "xwd_image.hpp"

namespace {

using vantrill::tools::PaletteImage;
using vantrill::tools::RgbImage;

struct PictureShape {
    static constexpr int aspectWidth = 4;  // the PC screen's shape, width : height
    static constexpr int aspectHeight = 3;
    static constexpr std::uint32_t bar = 0x000000;  // the colour around the picture
};

struct CompareExit {
    static constexpr int same = 0;
    static constexpr int different = 1;
    static constexpr int unusable = 2;
};

struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// The largest whole number of 4 x 3 units inside the window, centred.
Rectangle letterbox(int width, int height) {
    const int unit = std::min(width / PictureShape::aspectWidth, height / PictureShape::aspectHeight);
    const int pictureWidth = unit * PictureShape::aspectWidth;
    const int pictureHeight = unit * PictureShape::aspectHeight;
    return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

// Where the centre of emulated pixel `index` of `count` lies along `extent`
// window pixels starting at `origin`.
int centreOf(int index, int count, int origin, int extent) {
    return origin + static_cast<int>((2LL * index + 1) * extent / (2LL * count));
}

std::string hexColour(std::uint32_t colour) {
    std::ostringstream text;
    text << '#' << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << colour;
    return text.str();
}

// The differences found, each counted; the first of each kind described.
struct Differences {
    long picturePixels = 0;
    long barPixels = 0;
    std::optional<std::string> firstPicture;
    std::optional<std::string> firstBar;
};

void comparePicture(const RgbImage& window, const PaletteImage& snapshot, const Rectangle& picture,
                    Differences& found) {
    for (int j = 0; j < snapshot.height; ++j) {
        const int wy = centreOf(j, snapshot.height, picture.y, picture.height);
        for (int i = 0; i < snapshot.width; ++i) {
            const int wx = centreOf(i, snapshot.width, picture.x, picture.width);
            const std::uint32_t shown = window.at(wx, wy);
            const std::uint32_t wanted = snapshot.colourAt(i, j);
            if (shown == wanted) continue;
            ++found.picturePixels;
            if (!found.firstPicture) {
                std::ostringstream text;
                text << "emulated pixel (" << i << ", " << j << ") at window pixel (" << wx << ", "
                     << wy << ") shows " << hexColour(shown) << ", the snapshot has "
                     << hexColour(wanted);
                found.firstPicture = text.str();
            }
        }
    }
}

void compareBars(const RgbImage& window, const Rectangle& picture, Differences& found) {
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            if (picture.contains(x, y) || window.at(x, y) == PictureShape::bar) continue;
            ++found.barPixels;
            if (!found.firstBar) {
                found.firstBar = "window pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") outside the picture is " + hexColour(window.at(x, y)) +
                                 ", not black";
            }
        }
    }
}

int compare(const RgbImage& window, const PaletteImage& snapshot) {
    const Rectangle picture = letterbox(window.width, window.height);
    std::cout << "window " << window.width << "x" << window.height << ", picture "
              << picture.width << "x" << picture.height << " at (" << picture.x << ", "
              << picture.y << "), snapshot " << snapshot.width << "x" << snapshot.height << '\n';
    if (picture.width < snapshot.width || picture.height < snapshot.height) {
        std::cerr << "window_capture_compare: the picture is smaller than the snapshot, so not "
                     "every pixel is shown\n";
        return CompareExit::unusable;
    }
    Differences found;
    comparePicture(window, snapshot, picture, found);
    compareBars(window, picture, found);
    if (found.picturePixels == 0 && found.barPixels == 0) {
        std::cout << "window_capture_compare: the window shows the snapshot\n";
        return CompareExit::same;
    }
    std::cerr << "window_capture_compare: " << found.picturePixels << " of "
              << long{snapshot.width} * snapshot.height << " emulated pixels differ, "
              << found.barPixels << " bar pixels are not black\n";
    if (found.firstPicture) std::cerr << "  first: " << *found.firstPicture << '\n';
    if (found.firstBar) std::cerr << "  first in the bars: " << *found.firstBar << '\n';
    return CompareExit::different;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Decoded, typename Decoder>
Decoded decodeFile(const std::string& path, Decoder decoder) {
    try {
        return decoder(readFile(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_capture_compare WINDOW.xwd SNAPSHOT.png\n";
        return CompareExit::unusable;
    }
    try {
        const RgbImage window = decodeFile<RgbImage>(argv[1], vantrill::tools::decodeXwd);
        const PaletteImage snapshot =
            decodeFile<PaletteImage>(argv[2], vantrill::tools::decodePalettePng);
        return compare(window, snapshot);
    } catch (const std::exception& error) {
        std::cerr << "window_capture_compare: " << error.what() << '\n';
        return CompareExit::unusable;
    }
}
