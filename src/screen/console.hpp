// The text console: an 80 x 25 character grid with a cursor, the printing of
// texts and numbers, line entry, key polling, the clock texts and the switch
// to the graphics mode. Every other part of the program writes, reads and
// draws through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "text/clock_text.hpp"
#include "screen/display.hpp"
#include "screen/screen.hpp"

namespace vantrill::screen {

// Thrown by endProgram; the program's run (driver::runOnDisplay) catches it
// and ends.
struct ProgramEnd {};

struct ConsoleLimits {
    static constexpr int entryLength = 255;   // characters of an entry line
    static constexpr int zoneWidth = 14;      // columns of a print zone
    static constexpr int lastZoneStart = 71;  // a zone start from here on ends the line
};

inline constexpr char degreeSign = '\xF8';    // code page 437 character 248
inline constexpr char arcsecondSign = '"';

// Decides whether a number typed at an entry is taken; a refused one is
// answered with "Redo from start" and asked again.
using EntryAcceptance = std::function<bool(float)>;

class Console {
public:
    explicit Console(Display& display);

    // Cursor to row 1..25 and column 1..80; without a column the current
    // column is kept.
    void locate(int row, std::optional<int> column = std::nullopt);

    void printText(std::string_view text);
    void printLine(std::string_view text = {});
    void printZone(std::string_view text);
    void printNumber(float value);
    void printNumberLine(float value);
    void printDouble(double value);
    void printUsing(std::string_view picture, double value);
    void newLine();
    void clearScreen();

    void setGraphicsMode();
    void setTextColor(int foreground, int background);

    // Shows the prompt and "? ", and reads one line. A text entry takes one
    // item; a number entry refuses a line that is not one number, a value
    // beyond the single-precision range, and a value that accept rejects.
    void readEntry(std::string_view prompt, std::string& text);
    void readEntry(std::string_view prompt, float& number,
                   const EntryAcceptance& accept = {});

    // The key waiting, if any: a character, or character 0 and the scan code
    // of an extended key. Returns at once when none is waiting.
    std::optional<KeyPress> pollKey();

    std::string clockTime();
    std::string clockDate();
    // Both texts from one reading of the clock, the rounding carried into the date.
    text::ClockTexts clockNow();
    // One reading of the clock rounded to the second as the texts show it,
    // as fields: its minute is the one "hh:mm:ss" shows.
    timekeeping::ClockReading clockReading();

    // Returns the console to the start-up text mode and ends the program by
    // throwing ProgramEnd. The cleared screen is not presented; the entry
    // point finishes the display once.
    [[noreturn]] void endProgram();

    // The raster, for drawing in the graphics mode.
    Raster& raster();

    const Screen& screen() const { return screen_; }
    int row() const { return row_; }
    int column() const { return column_; }  // 81 is the pending wrap

private:
    void writeText(std::string_view text);
    void writePrompt(std::string_view prompt);
    void writeCharacter(std::uint8_t character);
    void putCell(int row, int column, std::uint8_t character);
    void drawCell(int row, int column);
    void blankRows(int first, int last);
    void applyFitRule(std::size_t length);
    void scrollUp();
    void refuseEntry();
    KeyEvent nextKey(KeyWait wait);
    std::string readLine();
    void changed() { ++screen_.revision; }

    Display& display_;
    Screen screen_;
    int row_ = 1;
    int column_ = 1;
    std::uint8_t foreground_ = 7;
    int scrolls_ = 0;  // scrolls so far, so that a line being typed can follow its cells
};

}  // namespace vantrill::screen
