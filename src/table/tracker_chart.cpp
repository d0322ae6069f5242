/*
 * Draws the moons' offsets east and west of Mars against time as an SVG document, streamed piece
 * by piece. writeTrackerChart builds a ChartLayout from the range, which decides between one tall
 * column and a panel per day; the frames, the curves and the marks all place their points through
 * it. The curves come from positions computed at sample moments, the marks from the elongation
 * search. SVG paints in document order, so what is written later lies on top.
 */
#include "table/tracker_chart.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ephemeris/body_constants.hpp"
#include "moments/elongation_search.hpp"
#include "moments/figure_texts.hpp"
#include "numeric/float_chars.hpp"
#include "table/chart_layout.hpp"
#include "table/row_writers.hpp"
#include "text/fixed_decimal.hpp"
#include "text/label_placement.hpp"

namespace vantrill::table {

namespace {

struct ChartMarks {
    // Bounds both the points a CurveWriter holds and the length of one path element.
    static constexpr std::size_t pointsPerPath = 512;
    static constexpr double markerRadius = 4;
    static constexpr double dayMarkerRadius = 2.5;
    static constexpr double labelGap = 7;     // pixels between a marker and its label
    static constexpr double dayLabelGap = 4;
    static constexpr double fontSize = 12;     // pixels: the labels' font, as the style sets it
    static constexpr double dayFontSize = 9;   // .small
    // Gives nine lines, from 4 diameters west through the centre to 4 east.
    static constexpr int scaleDiameters = 4;  // scale lines either side of the centre
    static constexpr int dayLabelHours = 3;   // hours between a row of days' labels
};

// The class names are those the writers below put out; moonClass gives the stem for a moon, to
// which "-mark" and "-label" are added. The sizes 12px and 9px must agree with
// ChartMarks::fontSize and dayFontSize, which are handed to the label placement.
constexpr const char* chartStyle =
    "text{font-family:sans-serif;font-size:12px;fill:#222}"
    ".title{font-size:16px;font-weight:bold}"
    ".date{font-weight:bold}"
    ".small{font-size:9px}"
    ".hour{stroke:#e4e4e4;stroke-width:1}"
    ".day{stroke:#999;stroke-width:1}"
    ".frame{fill:none;stroke:#999;stroke-width:1}"
    ".scale{stroke:#bbb;stroke-width:1;stroke-dasharray:2 4}"
    ".disc{fill:#e9b49a;fill-opacity:0.55}"
    ".centre{stroke:#b5532b;stroke-width:1}"
    ".phobos{stroke:#d9480f;fill:none;stroke-width:1.5}"
    ".deimos{stroke:#1864ab;fill:none;stroke-width:1.5}"
    ".phobos-mark{fill:#d9480f}.deimos-mark{fill:#1864ab}"
    ".phobos-label{fill:#a33a0c}.deimos-label{fill:#13508a}";

// Pixels to a tenth.
std::string number(double value) { return text::fixedDecimal(value, 1); }

// Holds for 0 to 99: a larger value would give a first character that is not a digit.
std::string twoDigits(int value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// The seconds are dropped and not rounded, so 12:34:56 gives 12:34.
std::string timeOfDay(moments::UtMoment moment) {
    const timekeeping::CivilTime c = timekeeping::civilTimeOf(moment.seconds);
    return twoDigits(c.hour) + ":" + twoDigits(c.minute);
}

// The first ten characters of a formatted moment are its date, as in 2031-05-14.
std::string dateOf(moments::UtMoment moment) { return moments::formatUtMoment(moment, false).substr(0, 10); }

const char* moonClass(moments::Moon moon) { return moon == moments::Moon::phobos ? "phobos" : "deimos"; }

const char* kindText(moments::ElongationKind kind) {
    return kind == moments::ElongationKind::separation
               ? "greatest separation from the centre"
               : "farthest east or west of the centre";
}

// The moments the curves are drawn through: the first of the range, every
// whole multiple of chartSampleSeconds within it, and the last.
class SampleMoments {
public:
    SampleMoments(moments::UtMoment from, moments::UtMoment to) : next_(from), to_(to) {}

    // A flag of its own is needed because the last moment has still to be handed out when next_
    // equals to_. A range with equal ends gives one sample.
    bool done() const { return finished_; }
    moments::UtMoment current() const { return next_; }

    void advance() {
        if (next_ == to_) {
            finished_ = true;
            return;
        }
        const std::int64_t step = chartSampleSeconds;
        // The remainder of a negative number is negative or zero in C++, so the step is added and
        // the remainder taken again. With a step of 600, a moment at -100 has the offset 500 and
        // not -100.
        const std::int64_t offset = ((next_.seconds % step) + step) % step;
        // Moves to the next whole multiple, or to the end if that comes sooner. With a step of
        // 600, 250 goes to 600, 600 has offset 0 and goes to 1200, and -100 goes to 0.
        next_.seconds = std::min(next_.seconds + step - offset, to_.seconds);
    }

private:
    moments::UtMoment next_;
    moments::UtMoment to_;
    bool finished_ = false;
};

// One moon's curve, written in paths of bounded length; each path begins at
// the last point of the one before, so the curve has no gaps, until it is
// broken at the end of a panel.
class CurveWriter {
public:
    CurveWriter(moments::Moon moon, std::ostream& out) : moon_(moon), out_(out) {
        points_.reserve(ChartMarks::pointsPerPath);
    }

    void add(ChartPoint point) {
        points_.push_back(point);
        // A full buffer is written out and its last point put back as the first of the next path.
        // flush has to come first, because it sets last_ and empties the buffer.
        if (points_.size() == ChartMarks::pointsPerPath) {
            flush();
            points_.push_back(last_);
        }
    }

    // Writes what is held; the next point starts a new path.
    void flush() {
        // A lone point draws no line, so it is dropped. This also covers a curve that ends just
        // after a full path, when the point carried over is all that is held.
        if (points_.size() > 1) {
            out_ << "<path class=\"" << moonClass(moon_) << "\" d=\"";
            for (std::size_t i = 0; i < points_.size(); ++i) {
                out_ << (i == 0 ? "M" : " L") << number(points_[i].x) << ' ' << number(points_[i].y);
            }
            out_ << "\"/>\n";
        }
        // Has to be taken before the buffer is cleared; with nothing held, the earlier point
        // stays.
        if (!points_.empty()) {
            last_ = points_.back();
        }
        points_.clear();
    }

private:
    moments::Moon moon_;
    std::ostream& out_;
    std::vector<ChartPoint> points_;
    ChartPoint last_;
};

// Opens the svg element, which writeTrackerChart closes at the very end, so this must be written
// before any other part. The title, the notes and the legend stand at fixed pixel positions that
// do not depend on the layout.
void writeHeading(const TableRequest& request, const ChartLayout& layout, std::ostream& out) {
    // Looks at the two ends, which the title prints, and not at the step between rows as
    // momentsNeedSeconds does.
    const bool seconds = request.from.seconds % timekeeping::CivilLimits::secondsPerMinute != 0 ||
                         request.to.seconds % timekeeping::CivilLimits::secondsPerMinute != 0;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(layout.width())
        << "\" height=\"" << number(layout.height()) << "\" viewBox=\"0 0 "
        << number(layout.width()) << ' ' << number(layout.height()) << "\">\n"
        << "<style>" << chartStyle << "</style>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
        << "<text class=\"title\" x=\"20\" y=\"28\">Phobos and Deimos east and west of Mars, "
        << moments::formatUtMoment(request.from, seconds) << " to " << moments::formatUtMoment(request.to, seconds)
        << " UT" << moments::modelCaption(skyModelOf(request)) << "</text>\n"
        << "<text x=\"20\" y=\"48\">Across: each moon's offset from the centre of Mars, in Mars "
           "diameters, east to the right. Down: time, UT.</text>\n"
        << "<text x=\"20\" y=\"66\">Not the panel's xDM, which counts from the limb. Dots: "
           "greatest elongations (" << kindText(request.elongationKind) << ").</text>\n"
        << "<path class=\"phobos\" d=\"M20 86 L50 86\"/><text x=\"56\" y=\"90\">Phobos</text>\n"
        << "<path class=\"deimos\" d=\"M120 86 L150 86\"/><text x=\"156\" y=\"90\">Deimos</text>\n"
        << "<rect class=\"disc\" x=\"220\" y=\"80\" width=\"30\" height=\"12\"/>"
           "<text x=\"256\" y=\"90\">disc of Mars</text>\n";
}

void writeVerticalLine(std::ostream& out, const char* style, double x, double top, double bottom) {
    out << "<line class=\"" << style << "\" x1=\"" << number(x) << "\" y1=\"" << number(top)
        << "\" x2=\"" << number(x) << "\" y2=\"" << number(bottom) << "\"/>";
}

void writeHourLine(std::ostream& out, const char* style, double left, double right, double y) {
    out << "<line class=\"" << style << "\" x1=\"" << number(left) << "\" y1=\"" << number(y)
        << "\" x2=\"" << number(right) << "\" y2=\"" << number(y) << "\"/>";
}

// An empty style leaves the class attribute out. The text goes in unescaped: the callers pass
// times, dates, numbers and arrows, none of which holds a character that XML reserves.
void writeText(std::ostream& out, const char* style, double x, double y, const char* anchor,
               const std::string& text) {
    out << "<text" << (style[0] != '\0' ? std::string(" class=\"") + style + "\"" : "")
        << " x=\"" << number(x) << "\" y=\"" << number(y) << "\" text-anchor=\"" << anchor << "\">"
        << text << "</text>";
}

// The disc band, the centre and the scale lines of a panel from `top` to
// `bottom`.
void writeDiscAndScale(const ChartLayout& layout, const ChartPanel& panel, double top,
                       double bottom, std::ostream& out) {
    // The disc reaches half a diameter to either side of the centre, so its left edge is at -0.5
    // and its width is the pixels of one diameter.
    const double disc = layout.point(panel, panel.origin, -0.5).x;
    out << "<rect class=\"disc\" x=\"" << number(disc) << "\" y=\"" << number(top)
        << "\" width=\"" << number(layout.pixelsPerDiameter()) << "\" height=\""
        << number(bottom - top) << "\"/>\n";
    for (int diameters = -ChartMarks::scaleDiameters; diameters <= ChartMarks::scaleDiameters;
         ++diameters) {
        const double x = layout.point(panel, panel.origin, diameters).x;
        writeVerticalLine(out, diameters == 0 ? "centre" : "scale", x, top, bottom);
        // The numbers belong to the tall column alone. Being absolute values, they count outwards
        // from the centre: 4 3 2 1 0 1 2 3 4.
        if (!layout.byDay()) {
            writeText(out, "", x, top - 8, "middle", std::to_string(std::abs(diameters)));
        }
    }
    out << '\n';
}

// The tall column: a line and a label at every whole hour; the date at the
// first and at each midnight; the scale's numbers and its directions.
void writeColumnFrame(const TableRequest& request, const ChartLayout& layout,
                      std::ostream& out) {
    // The tall column is a single panel, the one with index 0, and covers the whole range.
    const ChartPanel panel = layout.panel(0);
    const double left = panel.left;
    const double right = left + layout.panelWidth();
    writeDiscAndScale(layout, panel, panel.top, panel.top + panel.height, out);
    writeText(out, "", left, panel.top - 26, "start", "\u2190 west");
    writeText(out, "", right, panel.top - 26, "end", "east \u2192");
    out << '\n';
    const std::int64_t hour = timekeeping::CivilLimits::secondsPerHour;
    // Rounds down to the whole hour, with the remainder made non-negative for moments before 1970.
    // A range from 10:20 gives 10:00, which lies before the range, so the step below moves it on
    // to 11:00; a range from 10:00 keeps 10:00.
    std::int64_t tick = request.from.seconds - ((request.from.seconds % hour) + hour) % hour;
    if (tick < request.from.seconds) {
        tick += hour;
    }
    bool first = true;
    for (; tick <= request.to.seconds; tick += hour) {
        const moments::UtMoment moment{tick};
        const bool midnight = timekeeping::civilTimeOf(moment.seconds).hour == 0;
        const double y = layout.point(panel, moment, 0).y;
        writeHourLine(out, midnight ? "day" : "hour", left, right, y);
        writeText(out, "", left - 8, y + 4, "end", timeOfDay(moment));
        // The first tick carries the date even when it is not midnight, so a range that starts in
        // the middle of a day is dated from its first label on.
        if (midnight || first) {
            writeText(out, "date", left - 52, y + 4, "end", dateOf(moment));
        }
        out << '\n';
        first = false;
    }
}

// A panel per day: its frame, its date above it, a line at every hour and,
// left of each row, the time of day every few hours.
void writeDayFrames(const ChartLayout& layout, std::ostream& out) {
    // The height of the first panel serves for every day.
    const double dayHeight = layout.panel(0).height;
    for (std::int64_t index = 0; index < layout.panelCount(); ++index) {
        const ChartPanel panel = layout.panel(index);
        const double left = panel.left;
        const double right = left + layout.panelWidth();
        const double bottom = panel.top + dayHeight;
        writeDiscAndScale(layout, panel, panel.top, bottom, out);
        // Hours 0 and 24 are left to the frame's own edges. Hours 6, 12 and 18 get the stronger
        // line.
        for (int hour = 1; hour < 24; ++hour) {
            writeHourLine(out, hour % 6 == 0 ? "day" : "hour", left, right,
                          panel.top + hour * layout.pixelsPerHour());
        }
        // Comes after the hour lines so that the frame is painted over their ends.
        out << "<rect class=\"frame\" x=\"" << number(left) << "\" y=\"" << number(panel.top)
            << "\" width=\"" << number(layout.panelWidth()) << "\" height=\"" << number(dayHeight)
            << "\"/>";
        writeText(out, "date", left, panel.top - 7, "start", dateOf(panel.origin));
        writeText(out, "small", right, panel.top - 7, "end", "W \u2190 \u2192 E");
        out << '\n';
        // The panels of a row share one set of times, written to the left of the first of them:
        // 00:00, 03:00 and so on to 24:00, nine labels with the end of the day included.
        if (index % ChartLayout::daysPerRow == 0) {
            for (int hour = 0; hour <= 24; hour += ChartMarks::dayLabelHours) {
                writeText(out, "small", left - 6, panel.top + hour * layout.pixelsPerHour() + 3,
                          "end", twoDigits(hour) + ":00");
            }
            out << '\n';
        }
    }
}

// Walks the sample moments once and feeds both curves from the same computed positions. The paths
// of the two moons may alternate in the output, but each path element is whole, because a
// CurveWriter writes it in one flush.
void writeCurves(const TableRequest& request, const ChartLayout& layout, std::ostream& out,
                 const ProgressReport& reached) {
    CurveWriter phobos(moments::Moon::phobos, out);
    CurveWriter deimos(moments::Moon::deimos, out);
    // One record is reused for all samples, so the offsets must be read before the next
    // computation.
    moments::MomentPositions positions;
    std::int64_t panelIndex = 0;
    ChartPanel panel = layout.panel(0);
    for (SampleMoments samples(request.from, request.to); !samples.done(); samples.advance()) {
        const moments::UtMoment moment = samples.current();
        moments::computeMomentPositions(skyModelOf(request), moment, positions);
        const double phobosOffset = eastOffsetInDiameters(positions, moments::Moon::phobos);
        const double deimosOffset = eastOffsetInDiameters(positions, moments::Moon::deimos);
        // The sample belongs to another panel, so the curves are broken here; otherwise a line
        // would run across the chart from one panel to the next.
        if (const std::int64_t index = layout.panelOf(moment); index != panelIndex) {
            // A midnight ends the day before as well as opening its own.
            if (moment == layout.panel(index).origin) {
                // The panel is still the old one here, so midnight is placed at the end of the day
                // before. After the switch the same sample is added again as the start of its own
                // day. Each midnight is met only if chartSampleSeconds divides a day evenly.
                phobos.add(layout.point(panel, moment, phobosOffset));
                deimos.add(layout.point(panel, moment, deimosOffset));
            }
            // Must happen before the first point of the new panel is added, so that this point
            // starts a fresh path.
            phobos.flush();
            deimos.flush();
            panelIndex = index;
            panel = layout.panel(index);
        }
        phobos.add(layout.point(panel, moment, phobosOffset));
        deimos.add(layout.point(panel, moment, deimosOffset));
        // The report is optional; an empty one is passed over.
        if (reached) {
            reached(moment);
        }
    }
    // Writes the points left over from the last path, which is seldom full.
    phobos.flush();
    deimos.flush();
}

void writeElongationMark(const moments::Elongation& elongation, const ChartLayout& layout,
                         text::LabelPlacement& labels, std::ostream& out) {
    const moments::MomentPositions& p = elongation.positions;
    // An elongation exactly at midnight is drawn once, in the panel that panelOf gives for it,
    // whereas the curve passes through both days.
    const ChartPanel panel = layout.panel(layout.panelOf(p.moment));
    const ChartPoint at = layout.point(panel, p.moment, eastOffsetInDiameters(p, elongation.moon));
    const moments::MoonFigureTexts t = moments::moonFigureTextsOf(p.moon(elongation.moon), p.sky.mars);
    const bool east = elongation.side == moments::Side::east;
    // In a day's narrow panel Deimos' labels go inwards, to stay inside it.
    const bool outwards = !layout.byDay() || elongation.moon == moments::Moon::phobos;
    // The label goes to the right when an eastern mark is labelled outwards or a western one
    // inwards. In the tall column east is right and west is left for both moons; in a day's panel
    // Phobos keeps this, while an eastern Deimos gets its label on the left and a western one on
    // the right.
    const bool right = east == outwards;
    const double gap = layout.byDay() ? ChartMarks::dayLabelGap : ChartMarks::labelGap;
    const char* name = moonClass(elongation.moon);
    // Browsers show the title of a group as a tooltip, so the full figures can be read from a mark
    // whose label gives the time alone.
    out << "<g><title>" << moments::moonName(elongation.moon) << ", greatest "
        << (east ? "eastern" : "western") << " elongation " << moments::formatUtMoment(p.moment, false)
        << " UT: position angle " << t.positionAngle << "\u00b0, separation " << t.separation
        << "\u2033 from the centre, " << t.limbDistance << " Mars diameters from the limb (xDM)"
        << "</title><circle class=\"" << name << "-mark\" cx=\"" << number(at.x) << "\" cy=\""
        << number(at.y) << "\" r=\""
        << number(layout.byDay() ? ChartMarks::dayMarkerRadius : ChartMarks::markerRadius)
        << "\"/>";
    const std::string labelClass =
        std::string(name) + "-label" + (layout.byDay() ? " small" : "");
    const std::string label = timeOfDay(p.moment);
    // Passes in the place wanted and draws the label at the place returned, which may differ in
    // position and in the side it is anchored on. The added 3 or 4 pixels lower the baseline so
    // that the text stands about level with the marker. The label is plain ASCII such as 12:34, so
    // its size in bytes is also its number of characters.
    const text::PlacedLabel placed = labels.place(
        text::PlacedLabel{right ? at.x + gap : at.x - gap, at.y + (layout.byDay() ? 3 : 4), right},
        at.x, label.size(), layout.byDay() ? ChartMarks::dayFontSize : ChartMarks::fontSize);
    writeText(out, labelClass.c_str(), placed.x, placed.y, placed.startAnchored ? "start" : "end",
              label);
    out << "</g>\n";
}

}  // namespace

// A measure of the chart's size, not an exact count of its points. For each curve it takes the
// whole steps in the range and adds 2 for the ends. If the step were 600, a day would give 2 *
// (144 + 2) = 292, while a day starting on a whole step has 145 samples for each moon, 290 in all.
std::int64_t chartPointCount(moments::UtMoment from, moments::UtMoment to) {
    constexpr std::int64_t curves = 2;
    return curves * ((to.seconds - from.seconds) / chartSampleSeconds + 2);
}

double eastOffsetInDiameters(const moments::MomentPositions& positions, moments::Moon moon) {
    // The apparent diameter shrinks in proportion to the distance: at 0.5 AU Mars looks twice as
    // wide as at 1 AU. Dividing by it makes the offset independent of the distance, so the limb
    // lies at 0.5 throughout the chart, and the distance must not be zero.
    const double diameter = ephemeris::bodyConstants.marsDiameterAt1Au /
                            static_cast<double>(positions.sky.mars.distance);
    return moments::eastOffsetArcseconds(positions.moon(moon)) / diameter;
}

void writeTrackerChart(const TableRequest& request, std::ostream& out,
                       const ProgressReport& reached) {
    // The same layout serves every part below, which is what makes the frames, the curves and the
    // marks fit each other.
    const ChartLayout layout(request.from, request.to);
    writeHeading(request, layout, out);
    if (layout.byDay()) {
        writeDayFrames(layout, out);
    } else {
        writeColumnFrame(request, layout, out);
    }
    // Follows the frames and precedes the marks, so the curves cover the grid and the dots cover
    // the curves.
    writeCurves(request, layout, out, reached);
    // One placement serves all marks of the chart, so it has to live outside the callback.
    text::LabelPlacement labels;
    // Each elongation is written from within the callback, so no list of them is built up here.
    moments::findElongations(skyModelOf(request), request.from, request.to, request.elongationKind,
                    [&](const moments::Elongation& elongation) {
                        writeElongationMark(elongation, layout, labels, out);
                    });
    // Closes the element that writeHeading opened; without it the document would not be
    // well-formed XML.
    out << "</svg>\n";
    out.flush();
}

}  // namespace vantrill::table
