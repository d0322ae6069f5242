// The csv format: a header line of column names, then one line per moment,
// with the panel's figures first and the unrounded record values after them.
#include "table/figure_texts.hpp"
#include "table/output_format.hpp"

namespace vantrill::table {

namespace {

constexpr const char* rowHeader =
    "ut,"
    "phobos_position_angle_deg,phobos_separation_arcsec,phobos_xdm,phobos_magnitude,"
    "deimos_position_angle_deg,deimos_separation_arcsec,deimos_xdm,deimos_magnitude,"
    "sub_earth_longitude_deg,sub_earth_latitude_deg,"
    "pole_position_angle_deg,pole_limb_distance_arcsec,distance_au,"
    "record_phobos_position_angle_rad,record_phobos_separation_arcsec,record_phobos_magnitude,"
    "record_deimos_position_angle_rad,record_deimos_separation_arcsec,record_deimos_magnitude,"
    "record_sub_earth_longitude_deg,record_sub_earth_latitude_rad,"
    "record_pole_position_angle_deg,record_pole_limb_distance_arcsec,record_distance_au";

void writeMoonFigures(std::ostream& out, const MoonFigureTexts& moon) {
    out << ',' << moon.positionAngle << ',' << moon.separation << ',' << moon.limbDistance << ','
        << moon.magnitude;
}

void writeMoonRecord(std::ostream& out, const ephemeris::MoonPosition& moon) {
    out << ',' << recordValueText(moon.positionAngle) << ',' << recordValueText(moon.separation)
        << ',' << recordValueText(moon.magnitude);
}

class CsvRowWriter final : public RowWriter {
public:
    CsvRowWriter(bool withSeconds, std::ostream& out) : withSeconds_(withSeconds), out_(out) {
        out_ << rowHeader << '\n';
    }

    void writeRow(const MomentPositions& p) override {
        const FigureTexts t = figureTextsOf(p);
        out_ << formatUtMoment(p.moment, withSeconds_);
        writeMoonFigures(out_, t.phobos);
        writeMoonFigures(out_, t.deimos);
        out_ << ',' << t.subEarthLongitude << ',' << t.subEarthLatitude << ','
             << t.polePositionAngle << ',' << t.poleLimbDistance << ',' << t.distance;
        writeMoonRecord(out_, p.sky.phobos);
        writeMoonRecord(out_, p.sky.deimos);
        const ephemeris::MarsOrientation& o = p.sky.orientation;
        out_ << ',' << recordValueText(o.subEarthLongitude) << ','
             << recordValueText(o.subEarthLatitude) << ',' << recordValueText(o.polePositionAngle)
             << ',' << recordValueText(o.poleLimbDistance) << ','
             << recordValueText(p.sky.mars.distance) << '\n';
    }

    void finish() override { out_.flush(); }

private:
    bool withSeconds_;
    std::ostream& out_;
};

class CsvElongationWriter final : public ElongationWriter {
public:
    CsvElongationWriter(std::ostream& out) : out_(out) {
        out_ << "moon,ut,side,position_angle_deg,separation_arcsec,xdm,"
                "record_position_angle_rad,record_separation_arcsec\n";
    }

    void writeElongation(const Elongation& elongation) override {
        const MomentPositions& p = elongation.positions;
        const ephemeris::MoonPosition& moon = p.moon(elongation.moon);
        const MoonFigureTexts t = moonFigureTextsOf(moon, p.sky.mars);
        out_ << moonName(elongation.moon) << ',' << formatUtMoment(p.moment, false) << ','
             << sideName(elongation.side) << ',' << t.positionAngle << ',' << t.separation << ','
             << t.limbDistance << ',' << recordValueText(moon.positionAngle) << ','
             << recordValueText(moon.separation) << '\n';
    }

    void finish() override { out_.flush(); }

private:
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<RowWriter> makeCsvRowWriter(bool withSeconds, std::ostream& out) {
    return std::make_unique<CsvRowWriter>(withSeconds, out);
}

std::unique_ptr<ElongationWriter> makeCsvElongationWriter(std::ostream& out) {
    return std::make_unique<CsvElongationWriter>(out);
}

}  // namespace vantrill::table
