#include "screen/console.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numeric/rounding.hpp"
#include "screen/font.hpp"
#include "screen/glyph_drawing.hpp"
#include "screen/key_codes.hpp"
#include "text/number_format.hpp"
#include "text/parse_number.hpp"

namespace vantrill::screen {
namespace {

struct ConsoleColours {
    static constexpr std::uint8_t textModeForeground = 7;      // light grey, the start-up text mode
    static constexpr std::uint8_t graphicsForeground = 15;     // white, on entering the graphics mode
    static constexpr std::uint8_t cellBackground = 0;          // pixels of a cell outside its glyph
    [[maybe_unused]] static constexpr int lastAttribute = 15;         // checked by assertions only
    [[maybe_unused]] static constexpr int lastBackgroundColour = 63;
};

constexpr char redoMessage[] = "Redo from start";
constexpr char promptEnd[] = "? ";

// A cell of the grid, 1-based; column 81 is the pending wrap.
struct Place {
    int row = 1;
    int column = 1;
};

// Code 127 is the control character that Ctrl+Backspace gives, not the
// house symbol that code page 437 shows for it.
constexpr std::uint8_t deleteCharacter = 127;

// Whether a key press is a character that an entry line takes.
bool isTypedCharacter(const KeyPress& key) {
    return key.character >= KeyCharacter::firstPrintable && key.character != deleteCharacter;
}

// One item for a text variable; nullopt when something other than the end of
// the line follows it.
std::optional<std::string> textItem(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::string();
    }
    if (line[start] == '"') {
        const std::size_t close = line.find('"', start + 1);
        if (close == std::string_view::npos) {
            return std::string(line.substr(start + 1));
        }
        if (line.find_first_not_of(' ', close + 1) != std::string_view::npos) {
            return std::nullopt;
        }
        return std::string(line.substr(start + 1, close - start - 1));
    }
    if (line.find(',', start) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view item = line.substr(start);
    return std::string(item.substr(0, item.find_last_not_of(' ') + 1));
}

// One item for a number variable, rounded to single precision; nullopt when
// the line is not one number or the number is beyond the single range.
std::optional<float> numberItem(std::string_view line) {
    const text::NumberReading reading = text::readNumber(line);
    if (reading.end != line.size()) {
        return std::nullopt;
    }
    const float value = numeric::toSingle(reading.value);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Console::Console(Display& display) : display_(display) {}

void Console::locate(int row, std::optional<int> column) {
    assert(row >= 1 && row <= TextGridSize::rows);
    assert(!column || (*column >= 1 && *column <= TextGridSize::columns));
    row_ = row;
    if (column) {
        column_ = *column;
    }
}

void Console::printText(std::string_view text) {
    applyFitRule(text.size());
    writeText(text);
}

void Console::printLine(std::string_view text) {
    printText(text);
    newLine();
}

void Console::printZone(std::string_view text) {
    printText(text);
    const int passed = column_ - 1;
    const int next = ConsoleLimits::zoneWidth * (passed / ConsoleLimits::zoneWidth + 1) + 1;
    if (next >= ConsoleLimits::lastZoneStart) {
        newLine();
        return;
    }
    while (column_ < next) writeCharacter(' ');
}

void Console::printNumber(float value) { printText(text::formatFreeNumber(value) + ' '); }

void Console::printNumberLine(float value) {
    printNumber(value);
    newLine();
}

void Console::printDouble(double value) { printText(text::formatFreeNumber(value) + ' '); }

void Console::printUsing(std::string_view picture, double value) {
    writeText(text::formatPicture(picture, value));
}

void Console::newLine() {
    column_ = 1;
    if (row_ < TextGridSize::scrollingRows) {
        ++row_;
        return;
    }
    row_ = TextGridSize::scrollingRows;
    scrollUp();
}

void Console::clearScreen() {
    if (screen_.mode == DisplayMode::graphics) {
        screen_.raster.pixels.fill(ConsoleColours::cellBackground);
        blankRows(1, TextGridSize::rows);
    } else {
        blankRows(1, TextGridSize::scrollingRows);
    }
    row_ = 1;
    column_ = 1;
    changed();
}

void Console::setGraphicsMode() {
    screen_.mode = DisplayMode::graphics;
    foreground_ = ConsoleColours::graphicsForeground;
    screen_.raster.pixels.fill(ConsoleColours::cellBackground);
    blankRows(1, TextGridSize::rows);
    row_ = 1;
    column_ = 1;
    changed();
}

void Console::setTextColor(int foreground, int background) {
    assert(foreground >= 0 && foreground <= ConsoleColours::lastAttribute);
    assert(background >= 0 && background <= ConsoleColours::lastBackgroundColour);
    foreground_ = static_cast<std::uint8_t>(foreground);
    screen_.backgroundColour = static_cast<std::uint8_t>(background);
    changed();
}

void Console::readEntry(std::string_view prompt, std::string& text) {
    for (;;) {
        writePrompt(prompt);
        if (const std::optional<std::string> item = textItem(readLine())) {
            text = *item;
            return;
        }
        refuseEntry();
    }
}

void Console::readEntry(std::string_view prompt, float& number, const EntryAcceptance& accept) {
    for (;;) {
        writePrompt(prompt);
        const std::optional<float> item = numberItem(readLine());
        if (item && (!accept || accept(*item))) {
            number = *item;
            return;
        }
        refuseEntry();
    }
}

std::optional<KeyPress> Console::pollKey() {
    const KeyEvent event = nextKey(KeyWait::poll);
    if (event.kind != KeyEvent::Kind::key) {
        return std::nullopt;
    }
    return event.key;
}

std::string Console::clockTime() { return text::clockTimeText(display_.now()); }

std::string Console::clockDate() { return text::clockDateText(display_.now()); }

text::ClockTexts Console::clockNow() { return text::clockTexts(display_.now()); }

timekeeping::ClockReading Console::clockReading() { return text::roundedClockReading(display_.now()); }

void Console::endProgram() {
    const std::uint64_t revision = screen_.revision;
    screen_ = Screen{};
    screen_.revision = revision;
    foreground_ = ConsoleColours::textModeForeground;
    row_ = 1;
    column_ = 1;
    changed();
    // Not presented: the display keeps the last screen the user saw, which is
    // what the program's entry point leaves behind when it finishes it.
    throw ProgramEnd{};
}

Raster& Console::raster() {
    // The caller draws through the reference before the next key request,
    // so the change is counted now.
    changed();
    return screen_.raster;
}

void Console::writeText(std::string_view text) {
    for (const char c : text) writeCharacter(static_cast<std::uint8_t>(c));
}

void Console::writePrompt(std::string_view prompt) {
    writeText(prompt);
    writeText(promptEnd);
}

void Console::writeCharacter(std::uint8_t character) {
    if (column_ > TextGridSize::columns) {
        newLine();
    }
    putCell(row_, column_, character);
    ++column_;
}

void Console::putCell(int row, int column, std::uint8_t character) {
    screen_.cell(row, column) = TextCell{character, foreground_};
    if (screen_.mode == DisplayMode::graphics) {
        drawCell(row, column);
    }
    changed();
}

void Console::drawCell(int row, int column) {
    const TextCell& cell = screen_.cell(row, column);
    drawGlyph(screen_.raster, row, column, cell.character, cell.attribute,
              ConsoleColours::cellBackground);
}

void Console::blankRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= TextGridSize::columns; ++column) {
            screen_.cell(row, column) = TextCell{' ', foreground_};
        }
    }
}

void Console::applyFitRule(std::size_t length) {
    if (column_ != 1 && static_cast<std::size_t>(column_ - 1) + length > TextGridSize::columns) {
        newLine();
    }
}

void Console::scrollUp() {
    auto& cells = screen_.cells;
    const auto rowStart = [&](int row) { return cells.begin() + (row - 1) * TextGridSize::columns; };
    std::copy(rowStart(2), rowStart(TextGridSize::scrollingRows + 1), rowStart(1));
    blankRows(TextGridSize::scrollingRows, TextGridSize::scrollingRows);
    if (screen_.mode == DisplayMode::graphics) {
        auto& pixels = screen_.raster.pixels;
        const auto lineStart = [&](int line) { return pixels.begin() + line * RasterSize::width; };
        const int regionEnd = TextGridSize::scrollingRows * GlyphSize::height;  // first line of row 25
        std::copy(lineStart(GlyphSize::height), lineStart(regionEnd), lineStart(0));
        std::fill(lineStart(regionEnd - GlyphSize::height), lineStart(regionEnd),
                  ConsoleColours::cellBackground);
    }
    ++scrolls_;
    changed();
}

void Console::refuseEntry() {
    newLine();
    writeText(redoMessage);
    newLine();
}

KeyEvent Console::nextKey(KeyWait wait) {
    display_.present(screen_);
    const KeyEvent event = display_.readKey(wait);
    if (event.kind == KeyEvent::Kind::quit) {
        endProgram();
    }
    return event;
}

// The line is shown from the cursor onwards. Each character keeps the cell it
// was first shown in; an edit rewrites the cells from the edit onwards, and
// only a character that lengthens the line is written through the cursor, so
// that it wraps (and scrolls the lines above) like any other output.
std::string Console::readLine() {
    std::string line;
    std::vector<Place> places;         // the cell of each character of the line
    Place end{row_, column_};          // where the next appended character goes
    std::size_t at = 0;                // the insertion point, 0..line.size()

    const auto redrawFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < line.size() && i < places.size(); ++i) {
            putCell(places[i].row, places[i].column, static_cast<std::uint8_t>(line[i]));
        }
    };
    const auto shorten = [&] {
        putCell(places.back().row, places.back().column, ' ');
        end = places.back();
        places.pop_back();
    };
    const auto append = [&] {
        row_ = end.row;
        column_ = end.column;
        const int scrollsBefore = scrolls_;
        writeCharacter(static_cast<std::uint8_t>(line.back()));
        const int scrolled = scrolls_ - scrollsBefore;
        for (Place& place : places) {
            if (place.row <= TextGridSize::scrollingRows) place.row -= scrolled;
        }
        places.push_back(Place{row_, column_ - 1});
        end = Place{row_, column_};
    };

    for (;;) {
        const KeyEvent event = nextKey(KeyWait::block);
        const KeyPress key = event.key;
        if (event.kind != KeyEvent::Kind::key) {
            continue;
        }
        if (key.character == KeyCharacter::enter) {
            row_ = end.row;
            column_ = end.column;
            newLine();
            return line;
        }
        if (isTypedCharacter(key)) {
            if (line.size() < static_cast<std::size_t>(ConsoleLimits::entryLength)) {
                line.insert(at, 1, static_cast<char>(key.character));
                redrawFrom(at);
                append();
                ++at;
            }
        } else if (key.character == KeyCharacter::backspace) {
            if (at > 0) {
                line.erase(--at, 1);
                redrawFrom(at);
                shorten();
            }
        } else if (key.character == KeyCharacter::escape) {
            while (!places.empty()) shorten();
            line.clear();
            at = 0;
        } else if (key.character == 0) {
            switch (key.scanCode) {
            case ScanCode::del:
                if (at < line.size()) {
                    line.erase(at, 1);
                    redrawFrom(at);
                    shorten();
                }
                break;
            case ScanCode::left: at -= at > 0 ? 1 : 0; break;
            case ScanCode::right: at += at < line.size() ? 1 : 0; break;
            case ScanCode::home: at = 0; break;
            case ScanCode::end: at = line.size(); break;
            default: break;
            }
        }
        const Place cursor = at < places.size() ? places[at] : end;
        row_ = cursor.row;
        column_ = cursor.column;
    }
}

}  // namespace vantrill::screen
