// The text format: aligned columns under a two-line header.
#include <array>
#include <string>
#include <string_view>

#include "moments/figure_texts.hpp"
#include "night/site_columns.hpp"
#include "table/row_writers.hpp"

namespace vantrill::table {


namespace {

// One column of figures. Headings and rows both take their widths from the same entry, which keeps
// them aligned.
struct Column {
    std::string_view group;    // heading above, left-aligned at the column
    std::string_view heading;  // right-aligned over the figures
    std::size_t width;         // characters, the blank before it included
};

// Characters, not bytes: the degree sign takes two bytes.
std::size_t shownLength(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so the mask
        // leaves 0x80 for them and they are not counted: "PA°" has four bytes and counts as 3.
        length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return length;
}

// Appends the text right-aligned in the width, after one blank at least:
// the room for both is made at once, filled with blanks.
void appendRightAligned(std::string& line, std::string_view text, std::size_t width) {
    const std::size_t length = shownLength(text);
    // A text that fills its column or overflows it is not cut: it gets one blank and pushes the
    // rest of the line to the right. In a width of 6, four characters get two blanks and six get
    // one.
    const std::size_t blanks = width > length ? width - length : 1;
    const std::size_t start = line.size();
    // The blanks are counted in characters but the room in bytes: "PA°" in a width of 6 adds 3
    // blanks and 4 bytes.
    line.resize(start + blanks + text.size(), ' ');
    text.copy(line.data() + start + blanks, text.size());
}

// Lines are put together first and written in one piece: a stream's
// insertions cost more than the characters.
void writeLine(std::ostream& out, const std::string& line) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// The order must match the figures array in writeRow, which is paired with these columns by index.
// An empty group continues the one to its left, and the wider first column of a later group sets
// it apart. The widths add up to 90, so a row with a 16-character moment is 106 characters long
// before the extra columns.
constexpr std::array<Column, 13> textRowColumns{{
    {"Phobos", "PA°", 6},
    {"", "sep\"", 6},
    {"", "xDM", 6},
    {"", "mag", 6},
    {"Deimos", "PA°", 7},
    {"", "sep\"", 6},
    {"", "xDM", 6},
    {"", "mag", 6},
    {"Sub-Earth", "long°", 9},
    {"", "lat°", 7},
    {"North pole", "PA°", 9},
    {"", "limb\"", 7},
    {"Mars", "AU", 9},
}};

// The group names start one character into their first column.
void writeRowHeader(std::ostream& out, std::size_t momentWidth) {
    std::string groups(momentWidth, ' ');
    std::size_t start = momentWidth;
    for (const Column& column : textRowColumns) {
        if (!column.group.empty()) {
            // Pads up to the group's place: with a moment width of 16, Phobos starts at offset 17
            // and Deimos, 24 characters of columns later, at 41. A name longer than the columns of
            // its group would be cut by the next resize.
            groups.resize(start + 1, ' ');
            groups += column.group;
        }
        start += column.width;
    }
    // The second line is left open here, because writeExtraHeadings adds its headings and the line
    // end.
    std::string line = groups + '\n' + "UT" + std::string(momentWidth - 2, ' ');
    for (const Column& column : textRowColumns) {
        appendRightAligned(line, column.heading, column.width);
    }
    writeLine(out, line);
}

// The headings of the columns after the panel's, ending the header.
void writeExtraHeadings(std::ostream& out, const std::vector<night::ExtraColumn>& extras) {
    std::string line;
    for (const night::ExtraColumn& extra : extras) {
        appendRightAligned(line, extra.textHeading, extra.textWidth);
    }
    // Written even when there are no extra columns, since this ends the header.
    line += '\n';
    writeLine(out, line);
}

// Appends the fields after the panel's, ending the line.
void appendExtraFields(std::string& line, const std::vector<night::ExtraColumn>& extras,
                       const std::vector<std::string>& fields) {
    // The fields are taken by index without a check, so there must be at least one for each extra
    // column, in the same order.
    for (std::size_t i = 0; i < extras.size(); ++i) {
        appendRightAligned(line, fields[i], extras[i].textWidth);
    }
    line += '\n';
}

// Writes the header on construction and then one line per moment. The model serves to choose the
// extra columns and is not kept.
class TextRowWriter final : public RowWriter {
public:
    TextRowWriter(bool withSeconds, night::SiteRequest site, const ephemeris::SkyModel& model,
                 std::ostream& out)
        : withSeconds_(withSeconds), site_(std::move(site)), extras_(night::extraRowColumns(site_, model)),
          out_(out) {
        writeRowHeader(out_, momentWidth());
        writeExtraHeadings(out_, extras_);
    }

    void writeRow(const moments::MomentPositions& positions) override {
        const moments::FigureTexts t = moments::figureTextsOf(positions);
        // Points into t instead of copying its strings, so the pointers are good for this call
        // alone. An entry left out would be a null pointer, which the loop below dereferences.
        const std::array<const std::string*, textRowColumns.size()> figures{
            &t.phobos.positionAngle, &t.phobos.separation, &t.phobos.limbDistance,
            &t.phobos.magnitude,     &t.deimos.positionAngle, &t.deimos.separation,
            &t.deimos.limbDistance,  &t.deimos.magnitude,   &t.subEarthLongitude,
            &t.subEarthLatitude,     &t.polePositionAngle,  &t.poleLimbDistance,
            &t.distance};
        // One buffer for every line, which keeps its room from row to row.
        std::string& line = line_;
        line.clear();
        moments::appendUtMoment(line, positions.moment, withSeconds_);
        // The subtraction is unsigned, so the moment's text must not be longer than momentWidth().
        line.append(momentWidth() - line.size(), ' ');
        for (std::size_t i = 0; i < textRowColumns.size(); ++i) {
            appendRightAligned(line, *figures[i], textRowColumns[i].width);
        }
        // The vector is a member, so it can be filled again for each row without being built anew.
        night::extraRowFields(positions, site_, extraFields_);
        appendExtraFields(line, extras_, extraFields_);
        writeLine(out_, line);
    }

    // A text table has no closing part, so flushing is all that is left to do.
    void finish() override { out_.flush(); }

private:
    // The lengths of a moment such as 2031-05-14 12:00 without its seconds and with them.
    std::size_t momentWidth() const { return withSeconds_ ? 19 : 16; }

    bool withSeconds_;
    // Must stay declared before extras_, whose initializer reads it: members are initialized in
    // the order of their declaration.
    night::SiteRequest site_;
    std::vector<night::ExtraColumn> extras_;
    std::ostream& out_;
    std::string line_;
    std::vector<std::string> extraFields_;
};

// writeElongation picks these by index, so a change of order must be made there too. The groups
// are empty because this table has one heading line.
constexpr std::array<Column, 3> textElongationColumns{{
    {"", "PA°", 6},
    {"", "sep\"", 6},
    {"", "xDM", 6},
}};

class TextElongationWriter final : public ElongationWriter {
public:
    TextElongationWriter(night::SiteRequest site, const ephemeris::SkyModel& model, std::ostream& out)
        : site_(std::move(site)), extras_(night::extraElongationColumns(site_, model)), out_(out) {
        // Spaced by hand to fit the rows: a six-letter moon and two blanks, a 16-character moment
        // and two blanks, then a four-letter side, 30 characters in all.
        std::string line = "Moon    UT                Side";
        for (const Column& column : textElongationColumns) {
            appendRightAligned(line, column.heading, column.width);
        }
        writeLine(out_, line);
        writeExtraHeadings(out_, extras_);
    }

    void writeElongation(const moments::Elongation& elongation) override {
        const moments::MomentPositions& p = elongation.positions;
        const moments::MoonFigureTexts t = moments::moonFigureTextsOf(p.moon(elongation.moon), p.sky.mars);
        std::string line = std::string(moments::moonName(elongation.moon)) + "  " +
                           moments::formatUtMoment(p.moment, false) + "  " + moments::sideName(elongation.side);
        appendRightAligned(line, t.positionAngle, textElongationColumns[0].width);
        appendRightAligned(line, t.separation, textElongationColumns[1].width);
        appendRightAligned(line, t.limbDistance, textElongationColumns[2].width);
        appendExtraFields(line, extras_, night::extraElongationFields(elongation, site_));
        writeLine(out_, line);
    }

    void finish() override { out_.flush(); }

private:
    // Read by the initializer of extras_, so it has to come first here as well.
    night::SiteRequest site_;
    std::vector<night::ExtraColumn> extras_;
    std::ostream& out_;
};

}  // namespace

// The writer takes its own copy of the site but refers to the caller's stream, which must outlive
// it.
std::unique_ptr<RowWriter> makeTextRowWriter(bool withSeconds, const night::SiteRequest& site,
                                             const ephemeris::SkyModel& model, std::ostream& out) {
    return std::make_unique<TextRowWriter>(withSeconds, site, model, out);
}

std::unique_ptr<ElongationWriter> makeTextElongationWriter(const night::SiteRequest& site,
                                                           const ephemeris::SkyModel& model,
                                                           std::ostream& out) {
    return std::make_unique<TextElongationWriter>(site, model, out);
}

}  // namespace vantrill::table
