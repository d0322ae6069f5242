/*
 * Saves a screen in two steps, the text grid first and then the rendered picture, both through one
 * write helper that throws. When the picture fails, the text file already written stays.
 */
#include "script/snapshot_files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "script/png_writer.hpp"
#include "screen/shown_colours.hpp"
#include "screen/text_snapshot.hpp"

namespace vantrill::script {
namespace {

// The cause is copied from errno before fclose, which may change it. Buffered bytes may reach the
// disk only at the close, so a failing close counts as a failed write, but it does not replace an
// earlier cause.
void writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(data, 1, size, file) == size;
    int cause = errno;
    if (file != nullptr && std::fclose(file) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (!written) {
        throw SnapshotError("cannot write " + path.string() + ": " + std::strerror(cause));
    }
}

}  // namespace

void writeSnapshotFiles(const std::filesystem::path& directory, std::string_view name,
                        const screen::Screen& screen) {
    const std::string text = screen::textSnapshot(screen);
    writeFile(directory / (std::string(name) + ".txt"), text.data(), text.size());

    // On the heap, since a whole picture is large for a stack frame.
    const auto picture = std::make_unique<screen::Raster>();
    screen::renderScreen(screen, *picture);
    const std::array<std::uint32_t, 16> colours = screen::shownColours(screen);
    const std::vector<std::uint8_t> png =
        encodePng({screen::RasterSize::width, screen::RasterSize::height, colours, picture->pixels});
    writeFile(directory / (std::string(name) + ".png"), png.data(), png.size());
}

}  // namespace vantrill::script
