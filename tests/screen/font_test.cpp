/*
 * Checks the font's glyph table by measuring its bitmaps instead of comparing them with stored
 * pictures. Each test fetches glyphs by character code through glyphFor, reduces them to a count
 * of lit pixels or to the first and last line with ink, and compares the result with what a tidy
 * text grid needs. The tests share the list of written characters and the measuring helpers, but
 * no state.
 */
#include "screen/font.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>
#include <vector>

namespace vantrill::screen {
namespace {

constexpr int degreeSignCode = 248;

// The printable ASCII characters and the degree sign: all the system writes.
std::vector<int> textCharacters() {
    std::vector<int> codes;
    for (int c = 32; c <= 126; ++c) codes.push_back(c);
    codes.push_back(degreeSignCode);
    return codes;
}

// A glyph holds one byte per line and one bit per pixel, so the set bits of its bytes add up to
// its ink.
int inkCount(const Glyph& glyph) {
    int count = 0;
    for (const std::uint8_t line : glyph) count += std::popcount(line);
    return count;
}

// Inclusive line numbers, counted from 0 at the top; both stay -1 for a glyph without ink.
struct InkRows {
    int first = -1;
    int last = -1;
};

InkRows inkRows(const Glyph& glyph) {
    InkRows rows;
    for (int line = 0; line < GlyphSize::height; ++line) {
        if (glyph[line] != 0) {
            if (rows.first < 0) rows.first = line;
            rows.last = line;
        }
    }
    return rows;
}

// The blank and codes outside ASCII are given as numbers, such as "code 32", because the character
// itself would not be readable in a failure message.
std::string nameOf(int code) {
    return code >= 33 && code <= 126 ? std::string(1, static_cast<char>(code))
                                     : "code " + std::to_string(code);
}

TEST(FontGlyphs, EveryTextCharacterHasInkAndTheBlankHasNone) {
    for (const int code : textCharacters()) {
        SCOPED_TRACE(nameOf(code));
        const int ink = inkCount(glyphFor(static_cast<std::uint8_t>(code)));
        if (code == ' ') {
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_GT(ink, 0);
        }
    }
}

TEST(FontGlyphs, CharactersWithoutAGlyphAreBlank) {
    // 31 and 127 lie just outside the ASCII range, 175 just before the shades, and 247 and 249 on
    // either side of the degree sign, so a table shifted by one place shows up here.
    for (const int code : {0, 1, 13, 31, 127, 128, 175, 200, 247, 249, 255}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(inkCount(glyphFor(static_cast<std::uint8_t>(code))), 0);
    }
}

TEST(FontGlyphs, DrawnGlyphsAreAllDifferent) {
    std::vector<int> codes = textCharacters();
    codes.insert(codes.end(), {176, 177, 178, 196, 219});
    std::set<Glyph> seen;
    for (const int code : codes) {
        // insert returns false in second for a glyph already in the set. The blank is in the list
        // once, so another empty glyph fails too.
        EXPECT_TRUE(seen.insert(glyphFor(static_cast<std::uint8_t>(code))).second)
            << nameOf(code) << " looks like another character";
    }
}

TEST(FontGlyphs, TextCharactersKeepTheCellsMargins) {
    // The right-hand column and the last line stay blank, so that
    // neighbouring characters and lines never touch; the underscore alone
    // runs the full width, so that a row of them joins up.
    for (const int code : textCharacters()) {
        SCOPED_TRACE(nameOf(code));
        const Glyph& glyph = glyphFor(static_cast<std::uint8_t>(code));
        EXPECT_EQ(glyph[GlyphSize::height - 1], 0);
        // Bit 0 of a line is its rightmost pixel.
        if (code != '_') {
            for (const std::uint8_t line : glyph) EXPECT_EQ(line & 0x01, 0);
        }
    }
}

struct LetterShape {
    const char* name;
    std::string characters;
    int firstRow;  // the top of the ink
    int lastRow;   // 10 is the baseline
};

TEST(FontGlyphs, LettersAndFiguresShareOneBaselineAndHeight) {
    const LetterShape shapes[] = {
        {"capitals", "ABCDEFGHIJKLMNOPRSTUVWXYZ", 2, 10},
        {"capital with a tail on the baseline", "Q", 2, 10},
        {"figures", "0123456789", 2, 10},
        {"small letters", "acemnorsuvwxz", 5, 10},
        {"ascenders", "bdfhkl", 2, 10},
        {"descenders", "gpqy", 5, 12},
        {"dotted with a descender", "j", 3, 12},
        {"dotted", "i", 3, 10},
    };
    for (const LetterShape& shape : shapes) {
        for (const char c : shape.characters) {
            SCOPED_TRACE(std::string(shape.name) + " " + c);
            const InkRows rows = inkRows(glyphFor(static_cast<std::uint8_t>(c)));
            EXPECT_EQ(rows.first, shape.firstRow);
            EXPECT_EQ(rows.last, shape.lastRow);
        }
    }
}

TEST(FontGlyphs, DegreeSignIsARaisedRing) {
    const Glyph& degree = glyphFor(static_cast<std::uint8_t>(degreeSignCode));
    const InkRows rows = inkRows(degree);
    EXPECT_GE(rows.first, 1);
    EXPECT_LE(rows.last, 6);  // above the small letters' middle
    // The AND equals its left side only if every pixel lit in the ring's second line is also lit
    // in its last but one.
    EXPECT_EQ(degree[rows.first + 1] & degree[rows.last - 1], degree[rows.first + 1])
        << "the ring's sides run straight down";
}

TEST(FontGlyphs, BlockShadesAndLineFillTheirShareOfTheCell) {
    constexpr int cellPixels = GlyphSize::width * GlyphSize::height;
    const std::pair<int, int> shares[] = {
        {176, cellPixels / 4}, {177, cellPixels / 2}, {178, cellPixels * 3 / 4},
        {219, cellPixels},     {196, GlyphSize::width},
    };
    for (const auto& [code, ink] : shares) {
        SCOPED_TRACE(code);
        EXPECT_EQ(inkCount(glyphFor(static_cast<std::uint8_t>(code))), ink);
    }
    // The shades have ink in every line, so they tile without stripes.
    for (const int code : {176, 177, 178}) {
        for (const std::uint8_t line : glyphFor(static_cast<std::uint8_t>(code))) {
            EXPECT_NE(line, 0) << code;
        }
    }
}

}  // namespace
}  // namespace vantrill::screen
