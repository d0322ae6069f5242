// Runs the whole program in-process on the scripted headless display, as
// `VANTRILL_DISPLAY=script vantrill` would, and reads back the snapshots the
// script took.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

#include "driver/program_state.hpp"
#include "driver/start_up.hpp"
#include "platform/clock_setting.hpp"
#include "script/script_display.hpp"
#include "script/script_parser.hpp"
#include "tools/palette_png.hpp"

namespace vantrill::driver::testing {

struct Snapshot {
    std::vector<std::string> rows;  // 25 rows of 80 characters, UTF-8
    tools::PaletteImage image;

    // Row 1..25 with its trailing blanks removed.
    std::string row(int number) const {
        std::string text = rows.at(static_cast<std::size_t>(number - 1));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // The text from column (1-based, counted in characters, not UTF-8
    // bytes) to the end of the row, trailing blanks removed.
    std::string from(int rowNumber, int column) const {
        const std::string text = row(rowNumber);
        std::size_t at = 0;
        for (int skipped = 1; skipped < column && at < text.size(); ++skipped) {
            do ++at;
            while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
        }
        return text.substr(at);
    }
    std::uint8_t pixel(int x, int y) const {
        return image.pixels.at(static_cast<std::size_t>(y * image.width + x));
    }
};

struct ScriptRun {
    std::map<std::string, Snapshot> snaps;  // the snaps the program reached
    std::string finalText;  // what the display writes to standard output at the end
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();

    const Snapshot& snap(const std::string& name) const { return snaps.at(name); }
};

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Snapshot readSnapshot(const std::filesystem::path& directory, const std::string& name) {
    Snapshot snapshot;
    std::istringstream text(fileText(directory / (name + ".txt")));
    for (std::string line; std::getline(text, line);) snapshot.rows.push_back(line);
    EXPECT_EQ(snapshot.rows.size(), 25u) << name;
    const std::string png = fileText(directory / (name + ".png"));
    const std::vector<std::uint8_t> bytes(png.begin(), png.end());
    snapshot.image = tools::decodePalettePng(bytes);
    return snapshot;
}

// The script as the program reads it from standard input; clock as
// VANTRILL_CLOCK gives it; the sky of model, as --model chooses it.
inline ScriptRun runScript(std::string_view script, std::string_view clock = "2003-08-27T10:00:00",
                           const ephemeris::SkyModel& model = ephemeris::classicSkyModel()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrill-snaps-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr) << "cannot make a directory for the snapshots";
    const std::filesystem::path directory = pattern;

    ScriptRun run;
    run.state->model = &model;
    script::Script steps = script::parseScript(script, true);
    std::ostringstream finalOutput;
    {
        script::ScriptDisplay display(steps, platform::parseClockSetting(clock), directory, finalOutput);
        runOnDisplay(display, *run.state);
    }
    run.finalText = finalOutput.str();
    for (const std::string& name : steps.snapNames()) {
        if (std::filesystem::exists(directory / (name + ".txt"))) {
            run.snaps[name] = readSnapshot(directory, name);
        }
    }
    std::filesystem::remove_all(directory);
    return run;
}

}  // namespace vantrill::driver::testing
