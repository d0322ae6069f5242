/*
 * Plays short key scripts through a ScriptDisplay and checks the keys it hands out, its clock, its
 * snapshot files and the text it writes at the end. A test builds a ScriptRun and steps it with
 * request, since it is a key request that moves the script on; clockText then shows the time
 * reached. The snapshot tests present a screen before they make requests, because a snap writes
 * the screen presented last.
 */
#include "script/script_display.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock_setting.hpp"
#include "tools/palette_png.hpp"
#include "screen/shown_colours.hpp"
#include "screen/text_snapshot.hpp"

namespace vantrill::script {
namespace {

constexpr screen::KeyWait poll = screen::KeyWait::poll;
constexpr screen::KeyWait block = screen::KeyWait::block;

struct ScriptRun {
    explicit ScriptRun(std::string_view text, std::string_view clock = "1988-03-15T12:00:00",
                       const std::filesystem::path& snapDirectory = {})
        : display(parseScript(text, !snapDirectory.empty()), platform::parseClockSetting(clock), snapDirectory,
                  finished) {}

    // Declared before the display, which is constructed with this stream: members are built in
    // declaration order and destroyed in reverse, so the stream outlives its user.
    std::ostringstream finished;
    ScriptDisplay display;
};

// What one request returns, as a short text: "a", "0:72", "none" or "quit".
std::string request(ScriptDisplay& display, screen::KeyWait wait) {
    const screen::KeyEvent event = display.readKey(wait);
    switch (event.kind) {
        case screen::KeyEvent::Kind::none:
            return "none";
        case screen::KeyEvent::Kind::quit:
            return "quit";
        case screen::KeyEvent::Kind::key:
            break;
    }
    // Character 0 marks a key without a character, such as an arrow or function key, which its
    // scan code tells apart.
    if (event.key.character == 0) {
        return "0:" + std::to_string(event.key.scanCode);
    }
    // Control characters are shown by number to stay readable in a failure message: Enter gives
    // "^13".
    if (event.key.character < 32) {
        return "^" + std::to_string(event.key.character);
    }
    return std::string(1, static_cast<char>(event.key.character));
}

// Numbers are not padded, and the fraction is added to the seconds, so half a second past 12:01:30
// reads "12:1:30.5" and noon reads "12:0:0".
std::string clockText(ScriptDisplay& display) {
    const timekeeping::ClockReading t = display.now();
    std::ostringstream text;
    text << t.time.year << "-" << t.time.month << "-" << t.time.day << " " << t.time.hour << ":"
         << t.time.minute << ":" << t.time.second + t.fraction;
    return text.str();
}

TEST(ScriptDisplay, HandsOutKeysInOrderThenQuit) {
    ScriptRun run("ab\n{up}{f10}");
    ScriptDisplay& display = run.display;
    EXPECT_EQ(request(display, poll), "a");
    EXPECT_EQ(request(display, block), "b");
    // The line break in the script arrives as the Enter key's carriage return, 13, not as 10.
    EXPECT_EQ(request(display, block), "^13");
    EXPECT_EQ(request(display, poll), "0:72");
    EXPECT_EQ(request(display, poll), "0:68");
    EXPECT_EQ(request(display, poll), "quit");
    // The end of the script is a lasting state: a further request, blocking or not, gets quit
    // again.
    EXPECT_EQ(request(display, block), "quit");
}

TEST(ScriptDisplay, WaitMovesTheClockAndEmptiesOnePoll) {
    ScriptRun polled("{wait 90}x{wait 0.5}");
    // Reading the clock does not start the wait; the poll after it does.
    EXPECT_EQ(clockText(polled.display), "1988-3-15 12:0:0");
    EXPECT_EQ(request(polled.display, poll), "none");
    EXPECT_EQ(clockText(polled.display), "1988-3-15 12:1:30");
    EXPECT_EQ(request(polled.display, poll), "x");
    // A wait at the very end still costs one empty poll before quit.
    EXPECT_EQ(request(polled.display, poll), "none");
    EXPECT_EQ(clockText(polled.display), "1988-3-15 12:1:30.5");
    EXPECT_EQ(request(polled.display, poll), "quit");

    // A blocking read passes the wait, clock moved, and takes the next key.
    ScriptRun blocked("{wait 90}{wait 30}x");
    EXPECT_EQ(request(blocked.display, block), "x");
    // Both waits are passed in one request: 90 + 30 seconds are two minutes.
    EXPECT_EQ(clockText(blocked.display), "1988-3-15 12:2:0");
}

TEST(ScriptDisplay, IdleEmptiesItsNumberOfPolls) {
    ScriptRun polled("{idle 2}x{idle 0}y");
    EXPECT_EQ(request(polled.display, poll), "none");
    EXPECT_EQ(request(polled.display, poll), "none");
    EXPECT_EQ(request(polled.display, poll), "x");
    // An idle of 0 takes up no poll, so y follows x at once.
    EXPECT_EQ(request(polled.display, poll), "y");

    // A blocking read drops what is left of an idle.
    ScriptRun blocked("{idle 3}x{idle 5}y");
    EXPECT_EQ(request(blocked.display, poll), "none");
    EXPECT_EQ(request(blocked.display, block), "x");
    // An idle that no poll has begun is dropped whole as well.
    EXPECT_EQ(request(blocked.display, block), "y");
    EXPECT_EQ(request(blocked.display, poll), "quit");
    EXPECT_EQ(clockText(blocked.display), "1988-3-15 12:0:0");  // idles leave the clock alone
}

TEST(ScriptDisplay, ClockCarriesThroughTheCalendar) {
    struct Case {
        std::string_view start;
        std::string_view script;
        std::string_view expected;
    };
    // The first two cases differ only in the leap year. The fourth waits 1 + 30 days, which from
    // March 15 is April 15.
    const Case cases[] = {
        {"2023-02-28T23:30:00", "{wait 3600}", "2023-3-1 0:30:0"},
        {"2024-02-28T23:30:00", "{wait 3600}", "2024-2-29 0:30:0"},
        {"1999-12-31T23:59:59.5", "{wait 0.5}", "2000-1-1 0:0:0"},
        {"1988-03-15T12:00:00", "{wait 86400}{wait 2592000}", "1988-4-15 12:0:0"},
        // Ten tenths are one second exactly: the clock counts microseconds.
        {"1988-03-15T12:00:00",
         "{wait 0.1}{wait 0.1}{wait 0.1}{wait 0.1}{wait 0.1}{wait 0.1}{wait 0.1}{wait 0.1}"
         "{wait 0.1}{wait 0.1}",
         "1988-3-15 12:0:1"},
    };
    for (const Case& c : cases) {
        ScriptRun run(c.script, c.start);
        // These scripts hold no keys, so one blocking request runs through the waits to the end.
        EXPECT_EQ(request(run.display, block), "quit");
        EXPECT_EQ(clockText(run.display), c.expected) << c.start << " " << c.script;
    }
}

screen::Screen screenWithText(std::string_view text, std::uint64_t revision) {
    screen::Screen screen;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Cells count from 1 and the text from 0. The cast keeps a character above 127, such as
        // 0xF8, at 248 where char is signed.
        screen.cell(1, static_cast<int>(k) + 1).character = static_cast<std::uint8_t>(text[k]);
    }
    // The display skips a revision it has been given before, so a new picture needs a new number.
    screen.revision = revision;
    return screen;
}

std::string fileText(const std::filesystem::path& path) {
    // Binary mode keeps line ends as written, which the size and text comparisons rely on. A file
    // that cannot be opened reads as empty.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    const std::string text = fileText(path);
    return {text.begin(), text.end()};
}

class ScriptSnapshots : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the tests of this fixture out of each other's directories. The
        // seed can repeat between runs.
        directory_ = std::filesystem::temp_directory_path() /
                     ("vantrill-snap-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run would upset the check that a snap has not been written yet.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::filesystem::path directory_;
};

TEST_F(ScriptSnapshots, SnapWritesTheLastScreenPresented) {
    ScriptRun run("a{snap first}b{snap second}", "1988-03-15T12:00:00", directory_);
    run.display.present(screenWithText("old", 1));
    screen::Screen shown = screenWithText("12\xF8 N", 2);  // 248 is the degree sign
    shown.mode = screen::DisplayMode::graphics;
    // One line of colour 4 gives the raster a content of its own: in graphics mode the PNG comes
    // from the raster, while the text file comes from the cells.
    for (int x = 0; x < screen::RasterSize::width; ++x) shown.raster.pixels[200 * screen::RasterSize::width + x] = 4;
    run.display.present(shown);
    EXPECT_EQ(request(run.display, poll), "a");
    EXPECT_FALSE(std::filesystem::exists(directory_ / "first.txt"));  // not reached yet

    // The snap runs when the next request reaches it, before the key after it.
    EXPECT_EQ(request(run.display, poll), "b");
    const std::string text = fileText(directory_ / "first.txt");
    EXPECT_EQ(text, screen::textSnapshot(shown));
    EXPECT_EQ(text.substr(0, 7), "12\xC2\xB0 N ");  // ° in UTF-8
    EXPECT_EQ(text.size(), 25 * 81 + 1u);            // 24 blank rows of 80, one with a 2-byte °

    const tools::PaletteImage png = tools::decodePalettePng(fileBytes(directory_ / "first.png"));
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 350);
    const auto colours = screen::shownColours(shown);
    EXPECT_EQ(png.palette, std::vector<std::uint32_t>(colours.begin(), colours.end()));
    EXPECT_EQ(png.pixels, std::vector<std::uint8_t>(shown.raster.pixels.begin(), shown.raster.pixels.end()));

    // A snap after the last key is run by the request that returns quit. Nothing was presented in
    // between, so it shows the same screen.
    EXPECT_EQ(request(run.display, poll), "quit");
    EXPECT_EQ(fileText(directory_ / "second.txt"), screen::textSnapshot(shown));
}

TEST_F(ScriptSnapshots, SnapOfTheTextModeDrawsTheCharacters) {
    ScriptRun run("{snap text}", "1988-03-15T12:00:00", directory_);
    const screen::Screen shown = screenWithText("HELLO", 1);
    run.display.present(shown);
    EXPECT_EQ(request(run.display, block), "quit");
    screen::Raster expected;
    // In text mode the raster does not hold the picture, so the expected pixels are drawn from the
    // cells.
    screen::renderScreen(shown, expected);
    const tools::PaletteImage png = tools::decodePalettePng(fileBytes(directory_ / "text.png"));
    EXPECT_EQ(png.pixels, std::vector<std::uint8_t>(expected.pixels.begin(), expected.pixels.end()));
    // The text shows: some pixels of the first cells are lit in colour 7.
    int lit = 0;
    // The area is the five cells of HELLO, 8 pixels wide and 14 high. Without this check two blank
    // pictures would also compare equal.
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 40; ++x) lit += png.pixels[y * 640 + x] == 7;
    }
    EXPECT_GT(lit, 0);
}

TEST(ScriptDisplay, FinishWritesTheLastScreenShown) {
    ScriptRun before("");
    // With nothing presented, finish writes a default Screen, which the second check spells out as
    // 25 rows of 80 spaces.
    before.display.finish();
    EXPECT_EQ(before.finished.str(), screen::textSnapshot(screen::Screen{}));
    EXPECT_EQ(before.finished.str(), [] {
        std::string blank;
        for (int row = 0; row < 25; ++row) blank += std::string(80, ' ') + "\n";
        return blank;
    }());

    ScriptRun run("");
    run.display.present(screenWithText("first", 1));
    run.display.present(screenWithText("second", 2));
    // A screen whose revision has been presented already is not taken again.
    run.display.present(screenWithText("stale", 2));
    EXPECT_EQ(request(run.display, poll), "quit");
    run.display.finish();
    // The first row is 80 columns and a line break: 6 letters and 74 spaces. Had the repeated
    // revision been taken, it would begin with "stale".
    EXPECT_EQ(run.finished.str().substr(0, 81), "second" + std::string(74, ' ') + "\n");
}

}  // namespace
}  // namespace vantrill::script
