// The text format: aligned columns under a two-line header.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "table/figure_texts.hpp"
#include "table/output_format.hpp"
#include "table/site_columns.hpp"

namespace vantrill::table {

namespace {

struct Column {
    std::string_view group;    // heading above, left-aligned at the column
    std::string_view heading;  // right-aligned over the figures
    std::size_t width;         // characters, the blank before it included
};

// Characters, not bytes: the degree sign takes two bytes.
std::size_t shownLength(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return length;
}

void writeRightAligned(std::ostream& out, std::string_view text, std::size_t width) {
    constexpr std::string_view blanks = "                ";
    const std::size_t length = shownLength(text);
    for (std::size_t fill = width > length ? width - length : 1; fill > 0;) {
        const std::size_t part = std::min(fill, blanks.size());
        out.write(blanks.data(), static_cast<std::streamsize>(part));
        fill -= part;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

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
            groups.resize(start + 1, ' ');
            groups += column.group;
        }
        start += column.width;
    }
    out << groups << '\n' << "UT" << std::string(momentWidth - 2, ' ');
    for (const Column& column : textRowColumns) {
        writeRightAligned(out, column.heading, column.width);
    }
}

// The headings of the columns after the panel's, ending the header.
void writeExtraHeadings(std::ostream& out, const std::vector<ExtraColumn>& extras) {
    for (const ExtraColumn& extra : extras) {
        writeRightAligned(out, extra.textHeading, extra.textWidth);
    }
    out << '\n';
}

void writeExtraFields(std::ostream& out, const std::vector<ExtraColumn>& extras,
                      const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < extras.size(); ++i) {
        writeRightAligned(out, fields[i], extras[i].textWidth);
    }
    out << '\n';
}

class TextRowWriter final : public RowWriter {
public:
    TextRowWriter(bool withSeconds, SiteRequest site, std::ostream& out)
        : withSeconds_(withSeconds), site_(std::move(site)), extras_(extraRowColumns(site_)),
          out_(out) {
        writeRowHeader(out_, momentWidth());
        writeExtraHeadings(out_, extras_);
    }

    void writeRow(const MomentPositions& positions) override {
        const FigureTexts t = figureTextsOf(positions);
        const std::array<const std::string*, textRowColumns.size()> figures{
            &t.phobos.positionAngle, &t.phobos.separation, &t.phobos.limbDistance,
            &t.phobos.magnitude,     &t.deimos.positionAngle, &t.deimos.separation,
            &t.deimos.limbDistance,  &t.deimos.magnitude,   &t.subEarthLongitude,
            &t.subEarthLatitude,     &t.polePositionAngle,  &t.poleLimbDistance,
            &t.distance};
        const std::string moment = formatUtMoment(positions.moment, withSeconds_);
        out_ << moment << std::string(momentWidth() - moment.size(), ' ');
        for (std::size_t i = 0; i < textRowColumns.size(); ++i) {
            writeRightAligned(out_, *figures[i], textRowColumns[i].width);
        }
        writeExtraFields(out_, extras_, extraRowFields(positions, site_));
    }

    void finish() override { out_.flush(); }

private:
    std::size_t momentWidth() const { return withSeconds_ ? 19 : 16; }

    bool withSeconds_;
    SiteRequest site_;
    std::vector<ExtraColumn> extras_;
    std::ostream& out_;
};

constexpr std::array<Column, 3> textElongationColumns{{
    {"", "PA°", 6},
    {"", "sep\"", 6},
    {"", "xDM", 6},
}};

class TextElongationWriter final : public ElongationWriter {
public:
    TextElongationWriter(SiteRequest site, std::ostream& out)
        : site_(std::move(site)), extras_(extraElongationColumns(site_)), out_(out) {
        out_ << "Moon    UT                Side";
        for (const Column& column : textElongationColumns) {
            writeRightAligned(out_, column.heading, column.width);
        }
        writeExtraHeadings(out_, extras_);
    }

    void writeElongation(const Elongation& elongation) override {
        const MomentPositions& p = elongation.positions;
        const MoonFigureTexts t = moonFigureTextsOf(p.moon(elongation.moon), p.sky.mars);
        out_ << moonName(elongation.moon) << "  " << formatUtMoment(p.moment, false) << "  "
             << sideName(elongation.side);
        writeRightAligned(out_, t.positionAngle, textElongationColumns[0].width);
        writeRightAligned(out_, t.separation, textElongationColumns[1].width);
        writeRightAligned(out_, t.limbDistance, textElongationColumns[2].width);
        writeExtraFields(out_, extras_, extraElongationFields(elongation, site_));
    }

    void finish() override { out_.flush(); }

private:
    SiteRequest site_;
    std::vector<ExtraColumn> extras_;
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<RowWriter> makeTextRowWriter(bool withSeconds, const SiteRequest& site,
                                             std::ostream& out) {
    return std::make_unique<TextRowWriter>(withSeconds, site, out);
}

std::unique_ptr<ElongationWriter> makeTextElongationWriter(const SiteRequest& site,
                                                           std::ostream& out) {
    return std::make_unique<TextElongationWriter>(site, out);
}

}  // namespace vantrill::table
