// Stretches a snapshot of the 640 x 350 screen to the 4:3 shape in which a PC
// monitor showed it: 640 x 480, each line of the picture the nearest line of
// the snapshot. Reads the palette PNGs that the script display writes (zlib
// stored blocks) and writes the stretched picture in the same form.
//   four_by_three SNAPSHOT.png OUT.png
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "palette_png.hpp"
#include "script/png_writer.hpp"

namespace {

using vantrill::script::PalettedImage;
using vantrill::tools::PaletteImage;
using vantrill::tools::decodePalettePng;

struct FourByThree {
    static constexpr int width = 640;   // pixels
    static constexpr int height = 480;  // pixel lines
};

// Each line of the 4:3 picture is the snapshot's line nearest to its centre.
PaletteImage stretchToFourByThree(const PaletteImage& snapshot) {
    if (snapshot.width != FourByThree::width) {
        throw std::runtime_error("the snapshot is not " + std::to_string(FourByThree::width) +
                                 " pixels wide");
    }
    PaletteImage stretched{FourByThree::width, FourByThree::height, snapshot.palette, {}};
    const auto width = static_cast<std::size_t>(snapshot.width);
    for (int y = 0; y < FourByThree::height; ++y) {
        const auto source = static_cast<std::size_t>((2 * y + 1) * snapshot.height /
                                                     (2 * FourByThree::height));
        const auto line = snapshot.pixels.begin() + static_cast<std::ptrdiff_t>(source * width);
        stretched.pixels.insert(stretched.pixels.end(), line,
                                line + static_cast<std::ptrdiff_t>(width));
    }
    return stretched;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: four_by_three SNAPSHOT.png OUT.png\n";
        return 2;
    }
    try {
        const PaletteImage stretched = stretchToFourByThree(decodePalettePng(readFile(argv[1])));
        writeFile(argv[2], vantrill::script::encodePng(
                               PalettedImage{stretched.width, stretched.height, stretched.palette,
                                             stretched.pixels}));
    } catch (const std::exception& error) {
        std::cerr << "four_by_three: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
