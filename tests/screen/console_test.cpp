/*
 * Drives a Console against a scripted FakeDisplay and checks the text cells, pixels, cursor and
 * presented screens that result. Keys and clock values are put into the display first, then a
 * console call consumes them, and the effect is read back through console.screen() or the
 * display's own records. The script has to cover every key a call will ask for, because asking
 * beyond its end throws ProgramEnd. Rows and columns count from 1, while raster coordinates count
 * from 0.
 */
#include "screen/console.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "screen/fake_display.hpp"
#include "screen/font.hpp"
#include "screen/key_codes.hpp"

namespace vantrill::screen {
namespace {

using testing::FakeDisplay;
using testing::rowText;
using testing::trimmedRow;

class ConsoleTest : public ::testing::Test {
protected:
    // Leading blanks stay and trailing ones are dropped, so tests that care about a trailing blank
    // use rowText instead.
    std::string row(int number) const { return trimmedRow(console.screen(), number); }

    // Writes "row N" at the start of every row, 25 included.
    void labelRows() {
        for (int r = 1; r <= TextGridSize::rows; ++r) {
            // Placing the cursor for every label avoids starting a new line, which would scroll
            // the labels already written. The cursor is left on row 25, so callers that need
            // another position set it afterwards.
            console.locate(r, 1);
            console.printText("row " + std::to_string(r));
        }
    }

    // Declared before the console because members are initialised in declaration order and the
    // console is constructed from the display.
    FakeDisplay display;
    Console console{display};
};

TEST_F(ConsoleTest, PrintsNumbersWithSignPlaceAndTrailingBlank) {
    console.printNumber(5);
    console.printNumber(-1.5f);
    console.printNumber(0.05f);
    console.printDouble(360);
    console.printNumber(1e7f);
    EXPECT_EQ(row(1), " 5 -1.5  .05  360  1E+07");
    // The five numbers take 3 + 5 + 5 + 5 + 7 = 25 characters with their sign places and trailing
    // blanks, so the cursor stands in column 26 although the trimmed row is one shorter.
    EXPECT_EQ(console.column(), 26);
    console.locate(2, 1);
    console.printNumberLine(5.4f);
    EXPECT_EQ(rowText(console.screen(), 2).substr(0, 6), " 5.4  ");
    EXPECT_EQ(console.row(), 3);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, PrintUsingWritesThePictureWithoutBlankOrFitRule) {
    console.printText("Longitude ");
    console.printUsing("###.#", 7.2);
    // Text is held as code page 437 bytes, and 0xF8 is the degree sign there.
    console.printText("\xF8");
    EXPECT_EQ(row(1), "Longitude   7.2\xF8");
    // No fit rule: from column 78 the picture wraps at column 80.
    console.locate(3, 78);
    // The picture yields the four characters "12.3": three fill columns 78 to 80 and the last
    // wraps to row 4, leaving the cursor in column 2.
    console.printUsing("##.#", 12.3);
    EXPECT_EQ(rowText(console.screen(), 3).substr(77), "12.");
    EXPECT_EQ(row(4), "3");
    EXPECT_EQ(console.column(), 2);
}

// One text of the given length printed on row 5; firstRow is 6 when the fit rule moves it and 5
// when it stays.
struct FitCase {
    const char* name;
    int column;
    int length;
    int firstRow;     // where the text starts
    int firstColumn;
};

TEST_F(ConsoleTest, FitRuleStartsANewLineForTextsThatDoNotFit) {
    const std::vector<FitCase> cases = {
        {"ten characters from column 75", 75, 10, 6, 1},
        {"ten characters from column 71 end in column 80", 71, 10, 5, 71},
        {"eleven characters from column 71", 71, 11, 6, 1},
        {"a long text from column 1 is not moved", 1, 85, 5, 1},
        {"an empty text never moves", 80, 0, 5, 80},
    };
    for (const FitCase& c : cases) {
        console.clearScreen();
        console.locate(5, c.column);
        console.printText(std::string(static_cast<std::size_t>(c.length), 'x'));
        // The first row can show at most 81 - firstColumn characters: the 85 from column 1 show 80
        // there, and the other 5 go to the next row.
        const std::string expectedRow =
            c.length == 0 ? std::string()
                          : std::string(static_cast<std::size_t>(c.firstColumn - 1), ' ') +
                                std::string(static_cast<std::size_t>(std::min(c.length, 81 - c.firstColumn)), 'x');
        EXPECT_EQ(row(c.firstRow), expectedRow) << c.name;
        // A text ending exactly in column 80 leaves the cursor on its own row: from column 71, 70
        // + 10 is 80, which is not above 80. The long text gives 85 and so adds one row.
        EXPECT_EQ(console.row(), c.firstRow + (c.firstColumn - 1 + c.length > 80 ? 1 : 0)) << c.name;
        // A moved text must leave nothing behind on the row where the cursor stood.
        if (c.firstRow == 6) {
            EXPECT_EQ(row(5), "") << c.name;
        }
    }
}

TEST_F(ConsoleTest, LongTextWrapsAtColumn80) {
    const std::string text = std::string(80, 'a') + "bbbbb";
    console.printText(text);
    EXPECT_EQ(row(1), std::string(80, 'a'));
    EXPECT_EQ(row(2), "bbbbb");
    EXPECT_EQ(console.row(), 2);
    EXPECT_EQ(console.column(), 6);
}

TEST_F(ConsoleTest, NumbersFitWithTheirTrailingBlank) {
    console.locate(1, 75);
    console.printNumber(1234);  // " 1234 " ends in column 80
    EXPECT_EQ(rowText(console.screen(), 1).substr(74), " 1234 ");
    // The trailing blank counts towards the fit: " 1234" alone would still end in column 80, but
    // with its blank the number needs one column more and moves down.
    console.locate(3, 76);
    console.printNumber(1234);  // would end in column 81
    EXPECT_EQ(row(3), "");
    EXPECT_EQ(row(4), " 1234");
}

TEST_F(ConsoleTest, WritingUpToColumn80LeavesAPendingWrap) {
    console.printText(std::string(80, 'a'));
    EXPECT_EQ(console.row(), 1);
    // Column 81 stands for a full row whose wrap has not happened yet. The next character or line
    // end carries it out.
    EXPECT_EQ(console.column(), 81);
    // The line end uses up the pending wrap instead of adding to it, so the cursor reaches row 2
    // and not row 3.
    console.newLine();
    EXPECT_EQ(console.row(), 2);
    EXPECT_EQ(console.column(), 1);

    console.printText(std::string(80, 'b'));
    console.printText("c");  // the pending wrap starts a new line first
    EXPECT_EQ(row(3), "c");
    EXPECT_EQ(console.column(), 2);

    // From row 3, column 2 the fit rule first moves the 80 characters to row 4. The line end then
    // takes the pending wrap to row 5; wrapping and ending the line separately would give row 6.
    console.printLine(std::string(80, 'd'));  // one row, not two
    EXPECT_EQ(console.row(), 5);
}

TEST_F(ConsoleTest, LocateWithoutColumnKeepsTheColumn) {
    console.locate(3, 17);
    console.locate(9);
    EXPECT_EQ(console.row(), 9);
    EXPECT_EQ(console.column(), 17);
}

struct ZoneCase {
    const char* name;
    int column;
    const char* text;
    int endRow;
    int endColumn;
};

// Zones are 14 columns wide and start at columns 1, 15, 29, 43 and 57. The move counts from where
// the text leaves the cursor: 14 characters from column 1 end with it in column 15, so the next
// zone is at 29. From column 57 on, no full zone is left in the row and a new line starts.
TEST_F(ConsoleTest, PrintZoneMovesToTheNextZone) {
    const std::vector<ZoneCase> cases = {
        {"empty text from column 1", 1, "", 2, 15},
        {"text within the first zone", 1, "abc", 2, 15},
        {"text filling the first zone", 1, "abcdefghijklmn", 2, 29},
        {"from column 15", 15, "", 2, 29},
        {"from column 56", 56, "", 2, 57},
        {"from column 57 the line ends", 57, "", 3, 1},
        {"text reaching column 57", 50, "1234567", 3, 1},
        {"from column 70", 70, "", 3, 1},
    };
    for (const ZoneCase& c : cases) {
        console.clearScreen();
        console.locate(2, c.column);
        console.printZone(c.text);
        EXPECT_EQ(console.row(), c.endRow) << c.name;
        EXPECT_EQ(console.column(), c.endColumn) << c.name;
    }
    console.clearScreen();
    console.printZone("");
    console.printZone("");
    EXPECT_EQ(console.column(), 29);
    console.printText("Vantrill");
    EXPECT_EQ(row(1), std::string(28, ' ') + "Vantrill");
}

// The labels show how far the rows moved: "row 2" on row 1 means exactly one scroll. Row 25 lies
// outside the scrolled area and must keep its own label.
TEST_F(ConsoleTest, NewLineOnRow24ScrollsRows1To24Only) {
    labelRows();
    console.locate(24, 1);
    console.newLine();
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
    EXPECT_EQ(row(1), "row 2");
    EXPECT_EQ(row(23), "row 24");
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(row(25), "row 25");
}

// There is no row below 25, so a line end there goes back up to row 24, which the scroll has just
// emptied.
TEST_F(ConsoleTest, NewLineFromRow25GoesToRow24AndScrolls) {
    labelRows();
    console.locate(25, 10);
    console.newLine();
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
    EXPECT_EQ(row(1), "row 2");
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(row(25), "row 25");
}

TEST_F(ConsoleTest, WritingOnRow25ScrollsOnlyWhenALineIsStarted) {
    labelRows();
    console.locate(25, 1);
    // These 73 characters end before column 80, so no wrap becomes pending and nothing scrolls.
    console.printText("q=quit, a=animate, d=dump, e=eyepiece, h=hold, p=preserve, t=time, x=mag.");
    EXPECT_EQ(row(1), "row 1");
    console.locate(25, 1);
    console.printText(std::string(80, 'z'));
    EXPECT_EQ(row(1), "row 1");  // the pending wrap alone does not scroll
    console.printText("w");      // a wrap past column 80
    EXPECT_EQ(row(1), "row 2");
    // The wrap from row 25 behaves like a line end there: rows 1 to 24 scroll, and the character
    // lands at the start of row 24 while row 25 keeps its text.
    EXPECT_EQ(row(24), "w");
    EXPECT_EQ(row(25), std::string(80, 'z'));
}

TEST_F(ConsoleTest, ClearingInTextModeKeepsRow25) {
    labelRows();
    console.clearScreen();
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(row(r), "") << r;
    EXPECT_EQ(row(25), "row 25");
    EXPECT_EQ(console.row(), 1);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, ClearingInGraphicsModeClearsEverything) {
    console.setGraphicsMode();
    labelRows();
    // Filled with a colour other than 0 so that pixels the clearing missed would be noticed.
    console.raster().pixels.fill(8);
    console.clearScreen();
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), "") << r;
    // ASSERT stops at the first wrong pixel, where EXPECT could report every pixel of the raster.
    for (const std::uint8_t pixel : console.screen().raster.pixels) ASSERT_EQ(pixel, 0);
    EXPECT_EQ(console.row(), 1);
    EXPECT_EQ(console.column(), 1);
}

// Whether the cell's 8 x 14 pixels show the glyph in the colour on colour 0.
::testing::AssertionResult cellShowsGlyph(const Screen& screen, int row, int column,
                                          std::uint8_t character, std::uint8_t colour) {
    const Glyph& glyph = glyphFor(character);
    for (int line = 0; line < GlyphSize::height; ++line) {
        for (int x = 0; x < GlyphSize::width; ++x) {
            // The highest bit is the leftmost pixel: a glyph line of 0x81 would light x = 0 and x
            // = 7.
            const bool lit = (glyph[static_cast<std::size_t>(line)] & (0x80 >> x)) != 0;
            const std::uint8_t expected = lit ? colour : 0;
            // Cells are 8 pixels wide and 14 high, counted from 1: row 3, column 5 starts at x =
            // 32, y = 28.
            const std::uint8_t actual = screen.raster.at((column - 1) * 8 + x, (row - 1) * 14 + line);
            if (actual != expected) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << line << " of cell " << row << "," << column
                       << " is " << int(actual) << ", expected " << int(expected);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ConsoleTest, GraphicsModeDrawsWholeCellsOverTheRaster) {
    console.setGraphicsMode();
    console.printText("A");
    EXPECT_TRUE(cellShowsGlyph(console.screen(), 1, 1, 'A', 15));  // white until the colour is set
    EXPECT_EQ(console.screen().cell(1, 1).attribute, 15);

    console.setTextColor(6, 0);
    // Colour 8 differs from both the text colour 6 and the background 0, so pixels that printing
    // leaves alone can be told from those it draws.
    console.raster().pixels.fill(8);
    console.locate(3, 5);
    console.printText("M\xF8");
    EXPECT_TRUE(cellShowsGlyph(console.screen(), 3, 5, 'M', 6));
    EXPECT_TRUE(cellShowsGlyph(console.screen(), 3, 6, 0xF8, 6));
    EXPECT_EQ(console.screen().cell(3, 5).character, 'M');
    EXPECT_EQ(console.screen().cell(3, 6).attribute, 6);
    // Pixels outside the written cells keep the graphics.
    EXPECT_EQ(console.screen().raster.at(31, 28), 8);
    // The two written cells cover x 32 to 47 and y 28 to 41. The four probes lie one pixel beyond
    // the left, right, top and bottom edges.
    EXPECT_EQ(console.screen().raster.at(48, 28), 8);
    EXPECT_EQ(console.screen().raster.at(32, 27), 8);
    EXPECT_EQ(console.screen().raster.at(32, 42), 8);
    // A blank cuts a black rectangle.
    console.locate(10, 10);
    console.printText(" ");
    EXPECT_TRUE(cellShowsGlyph(console.screen(), 10, 10, ' ', 6));
}

TEST_F(ConsoleTest, GraphicsScrollMovesPixelLinesOfRows1To24) {
    console.setGraphicsMode();
    Raster& raster = console.raster();
    raster.pixels.fill(8);
    setPixel(raster, 5, 14, 4);   // row 2
    setPixel(raster, 7, 340, 14); // row 25
    console.locate(24, 1);
    console.newLine();
    const Raster& after = console.screen().raster;
    EXPECT_EQ(after.at(5, 0), 4);
    // The old place takes the fill colour from row 3, which shows that the pixels moved and were
    // not merely copied.
    EXPECT_EQ(after.at(5, 14), 8);
    for (int y = 322; y < 336; ++y) {
        for (int x = 0; x < RasterSize::width; ++x) ASSERT_EQ(after.at(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(after.at(0, 321), 8);
    EXPECT_EQ(after.at(7, 340), 14);
    EXPECT_EQ(after.at(0, 336), 8);
}

TEST_F(ConsoleTest, ModesAndColoursOfTheScreen) {
    EXPECT_EQ(console.screen().mode, DisplayMode::text);
    console.printText("x");
    EXPECT_EQ(console.screen().cell(1, 1).attribute, 7);
    console.setGraphicsMode();
    EXPECT_EQ(console.screen().mode, DisplayMode::graphics);
    // Entering graphics mode also clears the text that was on the screen.
    EXPECT_EQ(row(1), "");
    console.setTextColor(6, 1);
    EXPECT_EQ(console.screen().backgroundColour, 1);
    console.printText("y");
    // The background is kept once for the whole screen, so the cell's attribute is the text colour
    // alone and not a packed value such as 16 + 6 = 22.
    EXPECT_EQ(console.screen().cell(1, 1).attribute, 6);
}

TEST_F(ConsoleTest, EveryChangeIsPresentedBeforeAKeyRequest) {
    // Each poll below takes one idle step, which stands for no key waiting; without these steps
    // the polls would run past the script's end.
    display.idle();
    display.idle();
    display.idle();
    const std::uint64_t start = console.screen().revision;
    console.printText("a");
    EXPECT_EQ(console.pollKey(), std::nullopt);
    const std::uint64_t afterPrint = console.screen().revision;
    EXPECT_GT(afterPrint, start);
    // A poll presents the screen even when nothing has changed, but the revision stays the same,
    // so the display can recognise a repeated picture.
    EXPECT_EQ(console.pollKey(), std::nullopt);  // nothing changed in between
    console.raster();  // drawing through the raster counts as a change
    EXPECT_EQ(console.pollKey(), std::nullopt);
    // ASSERT, because the lines below index the three entries.
    ASSERT_EQ(display.presentedRevisions.size(), 3u);
    EXPECT_EQ(display.presentedRevisions[0], afterPrint);
    EXPECT_EQ(display.presentedRevisions[1], afterPrint);
    EXPECT_GT(display.presentedRevisions[2], afterPrint);
    EXPECT_EQ(display.keyRequests, 3);
}

// Each poll takes one step of the script in order, the idle one included, so the four steps answer
// the four polls.
TEST_F(ConsoleTest, PollKeyReturnsNothingOneCharacterOrAnExtendedKey) {
    display.idle();
    display.type("a");
    display.pressExtended(ScanCode::left);
    display.press(KeyCharacter::enter);
    EXPECT_EQ(console.pollKey(), std::nullopt);
    EXPECT_EQ(console.pollKey(), characterKey('a'));
    EXPECT_EQ(console.pollKey(), extendedKey(ScanCode::left));
    EXPECT_EQ(console.pollKey(), characterKey(KeyCharacter::enter));
}

TEST(KeyPress, UpperTurnsOnlyTheLettersAToZIntoCapitals) {
    // The characters just outside the range catch a wrong bound: '`' comes directly before 'a' and
    // '{' directly after 'z'.
    const struct {
        KeyPress typed;
        KeyPress upper;
    } cases[] = {
        {characterKey('a'), characterKey('A')},
        {characterKey('q'), characterKey('Q')},
        {characterKey('z'), characterKey('Z')},
        {characterKey('H'), characterKey('H')},
        {characterKey('{'), characterKey('{')},
        {characterKey('`'), characterKey('`')},
        {characterKey('1'), characterKey('1')},
        {characterKey(0x82), characterKey(0x82)},  // e acute has no capital here
        {characterKey(KeyCharacter::enter), characterKey(KeyCharacter::enter)},
        // An extended key stays itself, even one whose scan code is a letter's code.
        {extendedKey(ScanCode::left), extendedKey(ScanCode::left)},
        {extendedKey('a'), extendedKey('a')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.typed.upper(), c.upper) << int(c.typed.character) << "/" << int(c.typed.scanCode);
    }
}

TEST_F(ConsoleTest, EndProgramReturnsToTheClearedTextModeAndLeavesTheLastScreenShown) {
    console.setGraphicsMode();
    console.printText("picture");
    display.idle();
    // The poll is what hands the picture to the display; without it lastPresented would have
    // nothing to show below.
    console.pollKey();  // presents the picture
    // The program ends by an exception. The console's own screen is reset before the throw, but
    // that cleared screen is not presented, so it and lastPresented differ from here on.
    EXPECT_THROW(console.endProgram(), ProgramEnd);
    EXPECT_EQ(console.screen().mode, DisplayMode::text);
    EXPECT_EQ(trimmedRow(console.screen(), 1), "");
    // The display still holds the picture; the entry point finishes it once.
    EXPECT_FALSE(display.finished);
    ASSERT_NE(display.lastPresented, nullptr);
    EXPECT_EQ(display.lastPresented->mode, DisplayMode::graphics);
    EXPECT_EQ(trimmedRow(*display.lastPresented, 1), "picture");
}

TEST_F(ConsoleTest, QuitWhileAKeyIsAwaitedEndsTheProgram) {
    display.close();
    EXPECT_THROW(console.pollKey(), ProgramEnd);

    FakeDisplay closing;
    Console entering(closing);
    closing.type("12");  // the script is used up before Enter
    float number = 3;
    // The second way to end: the keys run out in the middle of an entry, and the exception passes
    // through readEntry.
    EXPECT_THROW(entering.readEntry("Hours", number), ProgramEnd);
    // The variable is written only once an entry has been accepted, so an interrupted one leaves
    // it as it was, even though "12" was already echoed and presented.
    EXPECT_EQ(number, 3);
    EXPECT_EQ(trimmedRow(*closing.lastPresented, 1), "Hours? 12");
}

TEST_F(ConsoleTest, ClockTextsComeFromTheDisplaysClock) {
    // At 23:59:59.6 rounding to the second crosses midnight. The time text rounds up to 00:00:00,
    // while the date text asked for alone stays on the old day; clockNow rounds first and takes
    // both from the result, so its date moves on to 1 January.
    display.setClock({{1988, 12, 31, 23, 59, 59}, 0.6});
    EXPECT_EQ(console.clockTime(), "00:00:00");
    EXPECT_EQ(console.clockDate(), "12-31-1988");
    const int readsBefore = display.clockReads;
    const text::ClockTexts now = console.clockNow();
    // One reading serves both texts, so they cannot come from either side of midnight.
    EXPECT_EQ(display.clockReads, readsBefore + 1);
    EXPECT_EQ(now.time, "00:00:00");
    EXPECT_EQ(now.date, "01-01-1989");
}

TEST_F(ConsoleTest, ClockReadingIsOneRoundedReadingAsFields) {
    // Half a second rounds up, and the carry runs through seconds and minutes: 10:59:59.5 becomes
    // 11:00:00.
    display.setClock({{2003, 8, 27, 10, 59, 59}, 0.5});
    const int readsBefore = display.clockReads;
    const timekeeping::ClockReading reading = console.clockReading();
    EXPECT_EQ(display.clockReads, readsBefore + 1);
    EXPECT_EQ(reading.time.hour, 11);
    EXPECT_EQ(reading.time.minute, 0);
    EXPECT_EQ(reading.time.second, 0);
    EXPECT_EQ(console.clockTime(), "11:00:00");  // the minute the time text shows
}

TEST_F(ConsoleTest, EntryShowsThePromptAndEchoesTheLine) {
    console.locate(11, 31);
    display.typeLine("12");
    float hours = 7;
    console.readEntry("Hours", hours);
    EXPECT_EQ(hours, 12);
    EXPECT_EQ(row(11), std::string(30, ' ') + "Hours? 12");
    EXPECT_EQ(console.row(), 12);
    EXPECT_EQ(console.column(), 1);

    // An empty line is a valid text entry and replaces the old value. With an empty prompt the
    // question mark and its blank still appear.
    display.typeLine("");
    std::string text = "old";
    console.readEntry("", text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(rowText(console.screen(), 12).substr(0, 3), "?  ");
    EXPECT_EQ(console.row(), 13);
}

TEST_F(ConsoleTest, EntryPromptIsNotMovedByTheFitRule) {
    console.locate(1, 75);
    display.typeLine("1");
    float number = 0;
    console.readEntry("Hours", number);
    // "Hours? " needs 7 columns and only 6 are left from column 75. The prompt is split instead of
    // moved: its blank wraps to column 1 of row 2 and the typed digit follows in column 2.
    EXPECT_EQ(rowText(console.screen(), 1).substr(74), "Hours?");
    EXPECT_EQ(row(2), " 1");
}

// The last line of each case has to be acceptable, since a refusal there would ask for keys the
// script does not have.
struct NumberEntryCase {
    const char* name;
    std::vector<std::string> lines;  // typed one after another
    float value;
    int refusals;
};

TEST_F(ConsoleTest, NumberEntryTakesOneNumberOrAsksAgain) {
    // Overflow is refused but underflow is not: 1e39 fits a double yet exceeds the largest single,
    // about 3.4e38, while 1e-50 is taken as 0.
    const std::vector<NumberEntryCase> cases = {
        {"a number", {"12"}, 12, 0},
        {"empty line gives 0", {""}, 0, 0},
        {"blanks anywhere", {" 1 9 8 8 "}, 1988, 0},
        {"fraction", {"-0.5"}, -0.5f, 0},
        {"rounded to single", {"0.1"}, 0.1f, 0},
        {"exponent", {"1.5e2"}, 150, 0},
        {"largest single", {"3.4e38"}, 3.4e38f, 0},
        {"tiny value rounds to zero", {"1e-50"}, 0, 0},
        {"a comma", {"12,5", "7"}, 7, 1},
        {"letters", {"abc", "3"}, 3, 1},
        {"letters after the number", {"12x", "4"}, 4, 1},
        {"beyond the single range", {"1e39", "-1e39", "2"}, 2, 2},
        {"beyond the double range", {"1e400", "6"}, 6, 1},
        {"sign alone is read as 0", {"-"}, 0, 0},
    };
    for (const NumberEntryCase& c : cases) {
        // A display and console of its own gives every case an empty screen, so refusals left by
        // earlier cases are not counted.
        FakeDisplay keys;
        Console entry(keys);
        for (const std::string& line : c.lines) keys.typeLine(line);
        // No case expects -99, so an entry that failed to store its number would show.
        float number = -99;
        entry.readEntry("Hours", number);
        EXPECT_EQ(number, c.value) << c.name;
        // No keys left means every typed line was read, so no entry was accepted too early.
        EXPECT_EQ(keys.keysLeft(), 0u) << c.name;
        int refusals = 0;
        // The comparison adds 0 or 1 for each row. A refusal takes three rows, so the two at most
        // in these cases cannot scroll a message off the screen.
        for (int r = 1; r <= 25; ++r) refusals += trimmedRow(entry.screen(), r) == "Redo from start";
        EXPECT_EQ(refusals, c.refusals) << c.name;
    }
}

TEST_F(ConsoleTest, RefusedEntryLayoutAndOldValue) {
    console.locate(3, 1);
    display.typeLine("abc");
    display.typeLine("5");
    float number = 8;
    std::vector<float> offered;
    // The check is called only with lines that read as a number: "abc" is refused before it, so 5
    // is the one value offered.
    console.readEntry("Hours", number, [&](float typed) {
        offered.push_back(typed);
        EXPECT_EQ(number, 8);  // the variable keeps its value until an entry is taken
        return true;
    });
    EXPECT_EQ(number, 5);
    EXPECT_EQ(offered, std::vector<float>{5});
    EXPECT_EQ(row(3), "Hours? abc");
    EXPECT_EQ(row(4), "");
    EXPECT_EQ(row(5), "Redo from start");
    EXPECT_EQ(row(6), "Hours? 5");
    EXPECT_EQ(console.row(), 7);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, EntryRejectedByTheCallerIsAskedAgain) {
    display.typeLine("-3");
    display.typeLine("");
    display.typeLine("4");
    float number = 1;
    std::vector<float> offered;
    // A false result leads to the same refusal as an unreadable line. The empty line is offered as
    // 0, which fails typed > 0 and is asked again.
    console.readEntry("Field", number, [&](float typed) {
        offered.push_back(typed);
        return typed > 0;
    });
    EXPECT_EQ(number, 4);
    EXPECT_EQ(offered, (std::vector<float>{-3, 0, 4}));
    EXPECT_EQ(row(3), "Redo from start");
    EXPECT_EQ(row(6), "Redo from start");
    EXPECT_EQ(row(7), "Field? 4");
}

struct TextEntryCase {
    const char* name;
    std::vector<std::string> lines;
    const char* text;
    int refusals;
};

TEST_F(ConsoleTest, TextEntryTakesOneItem) {
    // Quotes count only when the item begins with one: they then protect commas and outer blanks,
    // and just blanks may follow the closing quote. In 12"3 the quote is an ordinary character.
    const std::vector<TextEntryCase> cases = {
        {"blanks around are removed", {"  1988  "}, "1988", 0},
        {"empty line", {""}, "", 0},
        {"inner blanks stay", {"a b "}, "a b", 0},
        {"quoted item keeps commas and blanks", {"\" a, b \""}, " a, b ", 0},
        {"quoted item with blanks after it", {"\"ab\"  "}, "ab", 0},
        {"quote without its end", {"\"ab"}, "ab", 0},
        {"a comma", {"a, b", "c"}, "c", 1},
        {"text after the quoted item", {"\"ab\" x", "d"}, "d", 1},
        {"a quote inside an item", {"12\"3"}, "12\"3", 0},
    };
    for (const TextEntryCase& c : cases) {
        FakeDisplay keys;
        Console entry(keys);
        for (const std::string& line : c.lines) keys.typeLine(line);
        std::string text = "old";
        entry.readEntry("", text);
        EXPECT_EQ(text, c.text) << c.name;
        int refusals = 0;
        for (int r = 1; r <= 25; ++r) refusals += trimmedRow(entry.screen(), r) == "Redo from start";
        EXPECT_EQ(refusals, c.refusals) << c.name;
    }
}

// One scripted key: character 0 marks an extended key, which is then identified by its scan code.
struct Keystroke {
    std::uint8_t character;
    std::uint8_t scanCode;
};

// Where char is signed, '\x82' is -126; the cast turns it into 130 and avoids a narrowing
// conversion inside the braces.
constexpr Keystroke key(char c) { return {static_cast<std::uint8_t>(c), 0}; }
constexpr Keystroke extended(std::uint8_t scanCode) { return {0, scanCode}; }
constexpr Keystroke backspace{KeyCharacter::backspace, 0};
constexpr Keystroke escape{KeyCharacter::escape, 0};

struct EditingCase {
    const char* name;
    std::vector<Keystroke> keys;  // Enter follows
    const char* text;
};

TEST_F(ConsoleTest, EditingKeysChangeTheLineAndItsEcho) {
    // Typing inserts at the cursor instead of overwriting: after 1, 5 and left, the cursor is on
    // the 5 and the 2 goes before it, giving 125. Delete removes the character under the cursor,
    // backspace the one before it: in "axb", two lefts and delete or one left and backspace both
    // remove the x.
    const std::vector<EditingCase> cases = {
        {"backspace", {key('1'), key('3'), backspace, key('2')}, "12"},
        {"backspace at the start does nothing", {backspace, key('5')}, "5"},
        {"left then insert", {key('1'), key('5'), extended(ScanCode::left), key('2')}, "125"},
        {"left at the start stops", {key('1'), extended(ScanCode::left), extended(ScanCode::left), key('0')}, "01"},
        {"home and end", {key('b'), key('c'), extended(ScanCode::home), key('a'), extended(ScanCode::end), key('d')}, "abcd"},
        {"right at the end stops", {key('a'), extended(ScanCode::right), key('b')}, "ab"},
        {"delete under the cursor", {key('a'), key('x'), key('b'), extended(ScanCode::left), extended(ScanCode::left), extended(ScanCode::del)}, "ab"},
        {"delete at the end does nothing", {key('a'), extended(ScanCode::del)}, "a"},
        {"backspace in the middle", {key('a'), key('x'), key('b'), extended(ScanCode::left), backspace}, "ab"},
        {"escape clears the line", {key('a'), key('b'), escape, key('c')}, "c"},
        {"keys that are not characters are ignored",
         {key('a'), {KeyCharacter::tab, 0}, {1, 0}, {127, 0}, extended(ScanCode::f1), extended(ScanCode::up), key('b')}, "ab"},
        {"code page 437 characters are typed", {key('\x82'), key('\xF8')}, "\x82\xF8"},
    };
    for (const EditingCase& c : cases) {
        FakeDisplay keys;
        Console entry(keys);
        for (const Keystroke& k : c.keys) {
            // Extended keys go into the script by another call, so the zero character decides
            // which one is used.
            if (k.character == 0) {
                keys.pressExtended(k.scanCode);
            } else {
                keys.press(k.character);
            }
        }
        keys.press(KeyCharacter::enter);
        std::string text;
        entry.readEntry("", text);
        EXPECT_EQ(text, c.text) << c.name;
        // The echo shows exactly the line: removed characters leave blanks.
        EXPECT_EQ(trimmedRow(entry.screen(), 1), "? " + std::string(c.text)) << c.name;
    }
}

TEST_F(ConsoleTest, EntryLineTakesAtMost255Characters) {
    // The last 45 characters exceed the limit of 255 and are dropped. The full line does not end
    // the entry by itself; it still waits for Enter.
    display.type(std::string(300, '7'));
    display.press(KeyCharacter::enter);
    std::string text;
    console.readEntry("", text);
    EXPECT_EQ(text, std::string(ConsoleLimits::entryLength, '7'));
    // "? " and 255 characters: three full rows and 17 characters.
    EXPECT_EQ(row(1), "? " + std::string(78, '7'));
    EXPECT_EQ(row(2), std::string(80, '7'));
    EXPECT_EQ(row(3), std::string(80, '7'));
    EXPECT_EQ(row(4), std::string(17, '7'));
    EXPECT_EQ(console.row(), 5);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, EntryThatWrapsOnRow24ScrollsAndStaysEditable) {
    labelRows();
    console.locate(24, 1);
    // The prompt and 78 characters fill row 24, so the first b wraps and scrolls the line's
    // beginning up to row 23.
    display.type(std::string(78, 'a') + "bbbbb");
    // Seven backspaces remove the five b's on row 24 and two a's on row 23, leaving 76. The edit
    // has to follow the line to its scrolled place, or it would erase the wrong cells.
    for (int i = 0; i < 7; ++i) display.press(KeyCharacter::backspace);  // back over the wrap
    display.type("cd");
    display.press(KeyCharacter::enter);
    std::string text;
    console.readEntry("", text);
    EXPECT_EQ(text, std::string(76, 'a') + "cd");
    EXPECT_EQ(row(1), "row 2");  // one scroll when the line wrapped
    EXPECT_EQ(row(23), "? " + std::string(76, 'a') + "cd");
    EXPECT_EQ(row(24), "");      // the wrapped part was erased; Enter started a new line here
    EXPECT_EQ(row(25), "row 25");
    EXPECT_EQ(console.row(), 24);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, EntryEndingInColumn80AdvancesOneRow) {
    // With "? " the line takes exactly 80 columns. Enter uses up the pending wrap, so the cursor
    // ends on row 2 and no empty row is left between.
    display.typeLine(std::string(78, '1'));
    std::string text;
    console.readEntry("", text);
    EXPECT_EQ(console.row(), 2);
    EXPECT_EQ(console.column(), 1);
}

TEST_F(ConsoleTest, EchoInGraphicsModeDrawsInTheTextColour) {
    console.setGraphicsMode();
    console.setTextColor(6, 0);
    display.type("12");
    display.press(KeyCharacter::backspace);
    display.press(KeyCharacter::enter);
    float number = 0;
    console.readEntry("", number);
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(cellShowsGlyph(console.screen(), 1, 3, '1', 6));
    // The prompt fills columns 1 and 2, so the erased 2 stood in column 4. Its cell must be
    // redrawn as a blank in the raster too, not just in the text cells.
    EXPECT_TRUE(cellShowsGlyph(console.screen(), 1, 4, ' ', 6));
}

}  // namespace
}  // namespace vantrill::screen
