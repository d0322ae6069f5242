#include "table/tracker_chart.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ephemeris/body_constants.hpp"
#include "table/elongation_search.hpp"
#include "table/figure_texts.hpp"

namespace vantrill::table {

namespace {

struct ChartLayout {
    static constexpr double pixelsPerHour = 40;
    static constexpr double pixelsPerDiameter = 80;
    static constexpr double halfWidthDiameters = 4.5;  // either side of the centre
    static constexpr double left = 150;                // room for the time labels
    static constexpr double top = 110;                 // title, legend and scale
    static constexpr double bottom = 30;
    static constexpr double right = 30;
    static constexpr double centreX = left + halfWidthDiameters * pixelsPerDiameter;
    static constexpr double width = centreX + halfWidthDiameters * pixelsPerDiameter + right;
    static constexpr std::size_t pointsPerPath = 512;
    static constexpr double markerRadius = 4;
    static constexpr double labelGap = 7;  // pixels between a marker and its label
};

constexpr const char* chartStyle =
    "text{font-family:sans-serif;font-size:12px;fill:#222}"
    ".title{font-size:16px;font-weight:bold}"
    ".date{font-weight:bold}"
    ".hour{stroke:#e4e4e4;stroke-width:1}"
    ".day{stroke:#999;stroke-width:1}"
    ".scale{stroke:#bbb;stroke-width:1;stroke-dasharray:2 4}"
    ".disc{fill:#e9b49a;fill-opacity:0.55}"
    ".centre{stroke:#b5532b;stroke-width:1}"
    ".phobos{stroke:#d9480f;fill:none;stroke-width:1.5}"
    ".deimos{stroke:#1864ab;fill:none;stroke-width:1.5}"
    ".phobos-mark{fill:#d9480f}.deimos-mark{fill:#1864ab}"
    ".phobos-label{fill:#a33a0c}.deimos-label{fill:#13508a}";

std::string number(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

double hoursBetween(UtMoment from, UtMoment moment) {
    return static_cast<double>(moment.seconds - from.seconds) /
           static_cast<double>(MomentLimits::secondsPerHour);
}

double yOf(UtMoment from, UtMoment moment) {
    return ChartLayout::top + hoursBetween(from, moment) * ChartLayout::pixelsPerHour;
}

double xOf(double offsetDiameters) {
    return ChartLayout::centreX + offsetDiameters * ChartLayout::pixelsPerDiameter;
}

const char* moonClass(Moon moon) { return moon == Moon::phobos ? "phobos" : "deimos"; }

// One moon's curve, written in paths of bounded length; each path begins at
// the last point of the one before, so the curve has no gaps.
class CurveWriter {
public:
    CurveWriter(Moon moon, std::ostream& out) : moon_(moon), out_(out) {
        points_.reserve(ChartLayout::pointsPerPath);
    }

    void add(double x, double y) {
        points_.push_back({x, y});
        if (points_.size() == ChartLayout::pointsPerPath) {
            flush();
            points_.push_back(last_);
        }
    }

    void flush() {
        if (points_.size() > 1) {
            out_ << "<path class=\"" << moonClass(moon_) << "\" d=\"";
            for (std::size_t i = 0; i < points_.size(); ++i) {
                out_ << (i == 0 ? "M" : " L") << number(points_[i].x) << ' ' << number(points_[i].y);
            }
            out_ << "\"/>\n";
        }
        if (!points_.empty()) {
            last_ = points_.back();
        }
        points_.clear();
    }

private:
    struct Point {
        double x = 0;
        double y = 0;
    };

    Moon moon_;
    std::ostream& out_;
    std::vector<Point> points_;
    Point last_;
};

void writeFrame(const TableRequest& request, double height, std::ostream& out) {
    const double plotTop = ChartLayout::top;
    const double plotBottom = height - ChartLayout::bottom;
    const double plotLeft = xOf(-ChartLayout::halfWidthDiameters);
    const double plotRight = xOf(ChartLayout::halfWidthDiameters);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(ChartLayout::width)
        << "\" height=\"" << number(height) << "\" viewBox=\"0 0 " << number(ChartLayout::width)
        << ' ' << number(height) << "\">\n"
        << "<style>" << chartStyle << "</style>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
        << "<text class=\"title\" x=\"20\" y=\"28\">Phobos and Deimos east and west of Mars</text>\n"
        << "<text x=\"20\" y=\"48\">" << formatUtMoment(request.from, momentsNeedSeconds(request))
        << " to " << formatUtMoment(request.to, momentsNeedSeconds(request))
        << " UT; offsets in Mars diameters from the centre of the disc; "
           "dots mark the greatest elongations</text>\n"
        << "<path class=\"phobos\" d=\"M20 66 L50 66\"/><text x=\"56\" y=\"70\">Phobos</text>\n"
        << "<path class=\"deimos\" d=\"M120 66 L150 66\"/><text x=\"156\" y=\"70\">Deimos</text>\n"
        << "<rect class=\"disc\" x=\"220\" y=\"60\" width=\"30\" height=\"12\"/>"
           "<text x=\"256\" y=\"70\">disc of Mars</text>\n";
    out << "<rect class=\"disc\" x=\"" << number(xOf(-0.5)) << "\" y=\"" << number(plotTop)
        << "\" width=\"" << number(ChartLayout::pixelsPerDiameter) << "\" height=\""
        << number(plotBottom - plotTop) << "\"/>\n";
    for (int diameters = -4; diameters <= 4; ++diameters) {
        const double x = xOf(diameters);
        out << "<line class=\"" << (diameters == 0 ? "centre" : "scale") << "\" x1=\""
            << number(x) << "\" y1=\"" << number(plotTop) << "\" x2=\"" << number(x)
            << "\" y2=\"" << number(plotBottom) << "\"/>"
            << "<text x=\"" << number(x) << "\" y=\"" << number(plotTop - 8)
            << "\" text-anchor=\"middle\">" << std::abs(diameters) << "</text>\n";
    }
    out << "<text x=\"" << number(plotLeft) << "\" y=\"" << number(plotTop - 26)
        << "\">\u2190 west</text>"
        << "<text x=\"" << number(plotRight) << "\" y=\"" << number(plotTop - 26)
        << "\" text-anchor=\"end\">east \u2192</text>\n";
}

// A line and a label at every whole hour; the date at the first and at each
// midnight.
void writeTimeScale(const TableRequest& request, std::ostream& out) {
    const std::int64_t hour = MomentLimits::secondsPerHour;
    std::int64_t tick = request.from.seconds - request.from.seconds % hour;
    if (tick < request.from.seconds) {
        tick += hour;
    }
    bool first = true;
    const double x1 = xOf(-ChartLayout::halfWidthDiameters);
    const double x2 = xOf(ChartLayout::halfWidthDiameters);
    for (; tick <= request.to.seconds; tick += hour) {
        const UtMoment moment{tick};
        const CalendarMoment c = calendarMomentOf(moment);
        const bool midnight = c.hour == 0;
        const double y = yOf(request.from, moment);
        std::array<char, 32> label{};
        std::snprintf(label.data(), label.size(), "%02d:%02d", c.hour, c.minute);
        out << "<line class=\"" << (midnight ? "day" : "hour") << "\" x1=\"" << number(x1)
            << "\" y1=\"" << number(y) << "\" x2=\"" << number(x2) << "\" y2=\"" << number(y)
            << "\"/><text x=\"" << number(x1 - 8) << "\" y=\"" << number(y + 4)
            << "\" text-anchor=\"end\">" << label.data() << "</text>";
        if (midnight || first) {
            std::array<char, 32> date{};
            std::snprintf(date.data(), date.size(), "%04d-%02d-%02d", c.year, c.month, c.day);
            out << "<text class=\"date\" x=\"" << number(x1 - 52) << "\" y=\"" << number(y + 4)
                << "\" text-anchor=\"end\">" << date.data() << "</text>";
        }
        out << '\n';
        first = false;
    }
}

void writeCurves(const TableRequest& request, std::ostream& out) {
    CurveWriter phobos(Moon::phobos, out);
    CurveWriter deimos(Moon::deimos, out);
    MomentPositions positions;
    for (UtMoment moment = request.from; moment <= request.to;
         moment.seconds += request.stepSeconds) {
        computeMomentPositions(moment, positions);
        const double y = yOf(request.from, moment);
        phobos.add(xOf(eastOffsetInDiameters(positions, Moon::phobos)), y);
        deimos.add(xOf(eastOffsetInDiameters(positions, Moon::deimos)), y);
    }
    phobos.flush();
    deimos.flush();
}

void writeElongationMark(const Elongation& elongation, const TableRequest& request,
                         std::ostream& out) {
    const MomentPositions& p = elongation.positions;
    const double x = xOf(eastOffsetInDiameters(p, elongation.moon));
    const double y = yOf(request.from, p.moment);
    const MoonFigureTexts t = moonFigureTextsOf(p.moon(elongation.moon), p.sky.mars);
    const CalendarMoment c = calendarMomentOf(p.moment);
    std::array<char, 16> minute{};
    std::snprintf(minute.data(), minute.size(), "%02d:%02d", c.hour, c.minute);
    const bool east = elongation.side == Side::east;
    const char* name = moonClass(elongation.moon);
    out << "<g><title>" << moonName(elongation.moon) << ", greatest "
        << (east ? "eastern" : "western") << " elongation " << formatUtMoment(p.moment, false)
        << " UT: position angle " << t.positionAngle << "\u00b0, separation " << t.separation
        << "\u2033, " << t.limbDistance << " xDM</title>"
        << "<circle class=\"" << name << "-mark\" cx=\"" << number(x) << "\" cy=\"" << number(y)
        << "\" r=\"" << number(ChartLayout::markerRadius) << "\"/>"
        << "<text class=\"" << name << "-label\" x=\""
        << number(east ? x + ChartLayout::labelGap : x - ChartLayout::labelGap) << "\" y=\""
        << number(y + 4) << "\" text-anchor=\"" << (east ? "start" : "end") << "\">"
        << minute.data() << "</text></g>\n";
}

}  // namespace

double eastOffsetInDiameters(const MomentPositions& positions, Moon moon) {
    const ephemeris::MoonPosition& position = positions.moon(moon);
    const double diameter = ephemeris::bodyConstants.marsDiameterAt1Au /
                            static_cast<double>(positions.sky.mars.distance);
    return position.separation * std::sin(static_cast<double>(position.positionAngle)) / diameter;
}

void writeTrackerChart(const TableRequest& request, std::ostream& out) {
    const double height = yOf(request.from, request.to) + ChartLayout::bottom;
    writeFrame(request, height, out);
    writeTimeScale(request, out);
    writeCurves(request, out);
    findElongations(request.from, request.to, [&](const Elongation& elongation) {
        writeElongationMark(elongation, request, out);
    });
    out << "</svg>\n";
    out.flush();
}

}  // namespace vantrill::table
