// The json format: an array with one object a line, the panel's figures as
// numbers and the unrounded record values under "record".
#include <cmath>
#include <string>
#include <string_view>

#include "table/figure_texts.hpp"
#include "table/output_format.hpp"

namespace vantrill::table {

namespace {

// A panel text as a json number: without a plus sign, with a 0 before a
// bare decimal point. A text that is no number (a figure too wide for its
// picture) stays a string.
std::string jsonNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of(".0123456789") != std::string_view::npos) {
        return '"' + std::string(text) + '"';
    }
    return std::string(negative ? "-" : "") + (digits.front() == '.' ? "0" : "") +
           std::string(digits);
}

std::string jsonRecord(float value) {
    return std::isfinite(value) ? recordValueText(value) : std::string("null");
}

void writeMoonFigures(std::ostream& out, const char* name, const MoonFigureTexts& moon) {
    out << '"' << name << "\":{\"positionAngle\":" << jsonNumber(moon.positionAngle)
        << ",\"separation\":" << jsonNumber(moon.separation)
        << ",\"xDM\":" << jsonNumber(moon.limbDistance)
        << ",\"magnitude\":" << jsonNumber(moon.magnitude) << '}';
}

void writeMoonRecord(std::ostream& out, const char* name, const ephemeris::MoonPosition& moon) {
    out << '"' << name << "\":{\"positionAngle\":" << jsonRecord(moon.positionAngle)
        << ",\"separation\":" << jsonRecord(moon.separation)
        << ",\"magnitude\":" << jsonRecord(moon.magnitude) << '}';
}

// Opens the array at once and puts a comma before every element but the first.
class JsonArray {
public:
    explicit JsonArray(std::ostream& out) : out_(out) { out_ << '['; }

    std::ostream& element() {
        out_ << (empty_ ? "\n" : ",\n");
        empty_ = false;
        return out_;
    }

    void close() {
        out_ << (empty_ ? "]\n" : "\n]\n");
        out_.flush();
    }

private:
    std::ostream& out_;
    bool empty_ = true;
};

class JsonRowWriter final : public RowWriter {
public:
    JsonRowWriter(bool withSeconds, std::ostream& out) : withSeconds_(withSeconds), array_(out) {}

    void writeRow(const MomentPositions& p) override {
        const FigureTexts t = figureTextsOf(p);
        const ephemeris::MarsOrientation& o = p.sky.orientation;
        std::ostream& out = array_.element();
        out << "{\"ut\":\"" << formatUtMoment(p.moment, withSeconds_) << "\",";
        writeMoonFigures(out, "phobos", t.phobos);
        out << ',';
        writeMoonFigures(out, "deimos", t.deimos);
        out << ",\"subEarthLongitude\":" << jsonNumber(t.subEarthLongitude)
            << ",\"subEarthLatitude\":" << jsonNumber(t.subEarthLatitude)
            << ",\"polePositionAngle\":" << jsonNumber(t.polePositionAngle)
            << ",\"poleLimbDistance\":" << jsonNumber(t.poleLimbDistance)
            << ",\"distance\":" << jsonNumber(t.distance) << ",\"record\":{";
        writeMoonRecord(out, "phobos", p.sky.phobos);
        out << ',';
        writeMoonRecord(out, "deimos", p.sky.deimos);
        out << ",\"subEarthLongitude\":" << jsonRecord(o.subEarthLongitude)
            << ",\"subEarthLatitude\":" << jsonRecord(o.subEarthLatitude)
            << ",\"polePositionAngle\":" << jsonRecord(o.polePositionAngle)
            << ",\"poleLimbDistance\":" << jsonRecord(o.poleLimbDistance)
            << ",\"distance\":" << jsonRecord(p.sky.mars.distance) << "}}";
    }

    void finish() override { array_.close(); }

private:
    bool withSeconds_;
    JsonArray array_;
};

class JsonElongationWriter final : public ElongationWriter {
public:
    JsonElongationWriter(std::ostream& out) : array_(out) {}

    void writeElongation(const Elongation& elongation) override {
        const MomentPositions& p = elongation.positions;
        const ephemeris::MoonPosition& moon = p.moon(elongation.moon);
        const MoonFigureTexts t = moonFigureTextsOf(moon, p.sky.mars);
        array_.element() << "{\"moon\":\"" << moonName(elongation.moon) << "\",\"ut\":\""
                         << formatUtMoment(p.moment, false) << "\",\"side\":\""
                         << sideName(elongation.side)
                         << "\",\"positionAngle\":" << jsonNumber(t.positionAngle)
                         << ",\"separation\":" << jsonNumber(t.separation)
                         << ",\"xDM\":" << jsonNumber(t.limbDistance)
                         << ",\"record\":{\"positionAngle\":" << jsonRecord(moon.positionAngle)
                         << ",\"separation\":" << jsonRecord(moon.separation) << "}}";
    }

    void finish() override { array_.close(); }

private:
    JsonArray array_;
};

}  // namespace

std::unique_ptr<RowWriter> makeJsonRowWriter(bool withSeconds, std::ostream& out) {
    return std::make_unique<JsonRowWriter>(withSeconds, out);
}

std::unique_ptr<ElongationWriter> makeJsonElongationWriter(std::ostream& out) {
    return std::make_unique<JsonElongationWriter>(out);
}

}  // namespace vantrill::table
