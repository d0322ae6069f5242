/*
 * Draws a night as an SVG picture written straight to a stream. The span is first sampled at a
 * fixed step into one list holding the Sun's and Mars' altitudes and both moons' offsets and
 * states; the background, the curves and the altitude panel are all drawn from that list. Dark
 * windows and greatest elongations are searched separately and keep their own exact times. One
 * chart object holds the scales that turn time, offset and altitude into pixels, so the layers
 * line up. SVG paints in document order, so the order of the drawing calls decides what covers
 * what.
 */
#include "night/night_chart.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/moon_state.hpp"
#include "moments/elongation_search.hpp"
#include "moments/moment_positions.hpp"
#include "night/night_plan.hpp"
#include "night/site_columns.hpp"
#include "night/sky_shade.hpp"
#include "time/civil_time.hpp"
#include "site/moment_text.hpp"
#include "site/night.hpp"
#include "site/site_sky.hpp"
#include "text/fixed_decimal.hpp"
#include "text/label_placement.hpp"
#include "text/xml_text.hpp"

namespace vantrill::night {

namespace {

using timekeeping::CivilLimits;

// All lengths are in pixels. From left to right: the tracker runs from 170 over its centre at 485
// to 800, a gap of 40 follows, the altitude panel runs from 840 to 1110, and a margin of 40 makes
// the width 1150. Most values derive from the ones before them, so a change to the scale or half
// width moves everything to the right of the tracker.
struct NightLayout {
    static constexpr double pixelsPerHour = 48;
    static constexpr double pixelsPerDiameter = 70;
    static constexpr double halfWidthDiameters = 4.5;
    static constexpr double left = 170;   // time labels and the window bar
    static constexpr double top = 120;    // title and legend
    static constexpr double bottom = 40;
    static constexpr double centreX = left + halfWidthDiameters * pixelsPerDiameter;
    static constexpr double trackerRight = centreX + halfWidthDiameters * pixelsPerDiameter;
    static constexpr double altitudeLeft = trackerRight + 40;
    static constexpr double altitudeWidth = 270;  // 0 to 90 degrees
    static constexpr double width = altitudeLeft + altitudeWidth + 40;
    // At 48 pixels per hour a step of 120 seconds is 1.6 pixels down the page. A moon's change of
    // state is drawn no finer than this step.
    static constexpr std::int64_t sampleSeconds = 120;
    // The bar spans x 148 to 160, which leaves 10 pixels before the sky begins at 170.
    static constexpr double windowBarX = left - 22;
    static constexpr double windowBarWidth = 12;
    static constexpr double fontSize = 12;  // pixels: the labels' font, as the style sets it
    static constexpr double legendX = 340;  // the legend's row, between west and east
    static constexpr double legendY = 100;
};

// The class names must match those the drawing code writes, including the shades returned by
// skyShadeOf. The order matters too: a hidden stretch has the classes "phobos hidden", and since
// both rules weigh the same, the later .hidden rule wins and turns the stroke grey. Moved above
// .phobos and .deimos it would lose its colour and width.
constexpr const char* nightStyle =
    "text{font-family:sans-serif;font-size:12px;fill:#222}"
    ".title{font-size:16px;font-weight:bold}.date{font-weight:bold}"
    ".day{fill:#ffffff}.civil{fill:#e6ebf3}.nautical{fill:#c9d3e4}.astronomical{fill:#aebbd2}"
    ".night{fill:#95a5c2}"
    ".hour{stroke:#ffffff;stroke-opacity:0.6;stroke-width:1}"
    ".frame{fill:none;stroke:#777;stroke-width:1}"
    ".disc{fill:#e9b49a;fill-opacity:0.7}"
    ".window{fill:#2f9e44}"
    ".phobos{stroke:#d9480f;fill:none;stroke-width:1.6}"
    ".deimos{stroke:#1864ab;fill:none;stroke-width:1.6}"
    ".transit{stroke-dasharray:1 3}"
    ".hidden{stroke:#555;stroke-dasharray:5 4;stroke-width:1}"
    ".phobos-mark{fill:#d9480f;stroke:#fff}.deimos-mark{fill:#1864ab;stroke:#fff}"
    ".altitude{stroke:#7c2d12;fill:none;stroke-width:1.8}"
    ".limit{stroke:#2f9e44;stroke-width:1.2;stroke-dasharray:4 3}"
    ".horizon{stroke:#333;stroke-width:1}";

// One decimal is a tenth of a pixel, which on the time axis is 7.5 seconds.
std::string number(double value) { return text::fixedDecimal(value, 1); }

// One step of the night. Both arrays are indexed by the numeric value of moments::Moon, so the two
// moons must have the values 0 and 1.
struct Sample {
    std::int64_t ut;
    double sunAltitude;
    double marsAltitude;
    std::array<double, 2> eastOffset;  // Mars diameters, east positive
    std::array<ephemeris::MoonState, 2> state;
};

// Projects the moon's separation on the east-west line. The position angle is in radians, and at a
// quarter turn the sine is 1, so the whole separation counts as east. The apparent diameter
// shrinks with distance: with a disc of 10 arcseconds, a moon 30 arcseconds away due east gives
// 3.0 and due west gives -3.0. The north-south part is dropped.
double eastOffsetInDiameters(const moments::MomentPositions& positions, moments::Moon moon) {
    const ephemeris::MoonPosition& position = positions.moon(moon);
    const double diameter =
        double(ephemeris::bodyConstants.marsDiameterAt1Au) / double(positions.sky.mars.distance);
    return double(position.separation) * std::sin(double(position.positionAngle)) / diameter;
}

// Both ends are included when the span is a multiple of the step. Otherwise the last sample falls
// less than two minutes before the end, and background fills the rest down to the bottom. A span
// that ends before it starts gives an empty list.
std::vector<Sample> samplesOf(const ephemeris::SkyModel& model, const site::Span& span,
                              const site::Site& site) {
    std::vector<Sample> samples;
    // One object serves all steps; it is filled anew for each time before anything is read from
    // it.
    moments::MomentPositions positions;
    const auto from = static_cast<std::int64_t>(span.from);
    const auto to = static_cast<std::int64_t>(span.to);
    for (std::int64_t t = from; t <= to; t += NightLayout::sampleSeconds) {
        moments::computeMomentPositions(model, moments::UtMoment{t}, positions);
        const site::SiteSky sky = site::siteSkyAt(site, double(t));
        Sample sample{t, sky.sunAltitude, sky.marsAltitude, {}, {}};
        for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
            const auto i = static_cast<std::size_t>(moon);
            sample.eastOffset[i] = eastOffsetInDiameters(positions, moon);
            sample.state[i] = moonStateOf(positions, moon);
        }
        samples.push_back(sample);
    }
    return samples;
}

// The result is appended directly to the moon's class name, hence the leading space. Hidden is
// tested first, so a moon that is in transit and eclipsed at once is drawn as hidden.
const char* segmentClass(const ephemeris::MoonState& state) {
    if (!isVisible(state)) return " hidden";
    if (state.transit) return " transit";
    return "";
}

// Holds the request and the stream by reference, so both must outlive the chart. The request's
// zone is dereferenced by hours and marks and must be set.
class NightChart {
public:
    NightChart(const site::Span& span, const SiteRequest& request, std::ostream& out)
        : from_(static_cast<std::int64_t>(span.from)), request_(request), out_(out) {}

    // Takes UT seconds, fractions included. A time 90 minutes after the start gives 120 + 1.5 * 48
    // = 192.
    double yOf(double ut) const {
        return NightLayout::top + (ut - double(from_)) / double(CivilLimits::secondsPerHour) *
                                      NightLayout::pixelsPerHour;
    }

    static double xOf(double offsetDiameters) {
        return NightLayout::centreX + offsetDiameters * NightLayout::pixelsPerDiameter;
    }

    // Altitudes below the horizon are held at 0, so the curve runs along the panel's left edge
    // instead of crossing into the tracker. 30 degrees gives 840 + 30 / 90 * 270 = 930.
    static double altitudeX(double altitude) {
        constexpr double zenith = 90;
        return NightLayout::altitudeLeft + std::fmax(altitude, 0.0) / zenith * NightLayout::altitudeWidth;
    }

    // Joins neighbouring samples of the same shade into one rectangle. The loop runs one step past
    // the last sample so that the final run is closed as well; with no samples nothing is drawn.
    void background(const std::vector<Sample>& samples, double bottom) {
        std::size_t start = 0;
        for (std::size_t i = 1; i <= samples.size(); ++i) {
            const char* kind = skyShadeOf(samples[start].sunAltitude, request_.sunBelow);
            // The bound is tested first because i may equal the size here. The string_view makes
            // this a comparison of the text, where two plain char pointers would be compared by
            // address.
            if (i < samples.size() && skyShadeOf(samples[i].sunAltitude, request_.sunBelow) == std::string_view(kind)) {
                continue;
            }
            const double y0 = yOf(double(samples[start].ut));
            // A run reaches down to the first sample of the next one, which leaves no gap between
            // shades. The last run goes to the bottom of the chart, beyond the last sample if need
            // be.
            const double y1 = i < samples.size() ? yOf(double(samples[i].ut)) : bottom;
            // The width is 1150 - 170 - 40 = 940, so the shading lies under the tracker, the gap
            // and the altitude panel alike, up to x 1110.
            out_ << "<rect class=\"" << kind << "\" x=\"" << number(NightLayout::left) << "\" y=\""
                 << number(y0) << "\" width=\"" << number(NightLayout::width - NightLayout::left - 40)
                 << "\" height=\"" << number(y1 - y0) << "\"/>\n";
            start = i;
        }
    }

    // Draws a line at each full local hour it finds. The search goes by minutes because a zone's
    // offset need not be whole hours: at +05:30 the local hours fall on the half hours of UT.
    void hours(std::int64_t to) {
        const site::TimeZone& zone = *request_.zone;
        std::int64_t t = (from_ / CivilLimits::secondsPerMinute) * CivilLimits::secondsPerMinute;
        // No day of a month is -1, so the first label carries the date.
        int lastDay = -1;
        for (; t <= to; t += CivilLimits::secondsPerMinute) {
            // The offset is looked up for every time tested, so the labels follow a clock change
            // during the night. When clocks go back an hour, the same hour is labelled twice, one
            // hour of chart apart.
            const timekeeping::CivilTime local = timekeeping::civilTimeOf(t + zone.offsetAt(t));
            if (local.minute != 0) {
                continue;
            }
            const double y = yOf(double(t));
            out_ << "<line class=\"hour\" x1=\"" << number(NightLayout::left) << "\" y1=\"" << number(y)
                 << "\" x2=\"" << number(NightLayout::width - 40) << "\" y2=\"" << number(y) << "\"/>\n";
            char label[48];
            // The date is written at the first hour and again whenever the local day has changed,
            // normally at midnight.
            if (local.day != lastDay) {
                std::snprintf(label, sizeof label, "%04d-%02d-%02d %02d:00", local.year, local.month,
                              local.day, local.hour);
                lastDay = local.day;
                out_ << "<text class=\"date\" x=\"10\" y=\"" << number(y + 4) << "\">" << label << "</text>\n";
            } else {
                std::snprintf(label, sizeof label, "%02d:00", local.hour);
                out_ << "<text x=\"80\" y=\"" << number(y + 4) << "\">" << label << "</text>\n";
            }
            // Together with the loop's own minute this moves on exactly one hour. If the offset
            // has meanwhile changed by part of an hour, the minute test fails there and the search
            // continues by minutes to the next full hour.
            t += CivilLimits::secondsPerHour - CivilLimits::secondsPerMinute;
        }
    }

    // The bars use the exact ends of the windows, whereas the search for elongations narrows them
    // to whole minutes.
    void windows(const std::vector<site::Span>& spans) {
        for (const site::Span& span : spans) {
            out_ << "<rect class=\"window\" x=\"" << number(NightLayout::windowBarX) << "\" y=\""
                 << number(yOf(span.from)) << "\" width=\"" << number(NightLayout::windowBarWidth)
                 << "\" height=\"" << number(yOf(span.to) - yOf(span.from)) << "\"/>\n";
        }
    }

    // The band is one Mars diameter wide, from x 450 to 520, and runs the full height. Since the
    // tracker shows only the east-west offset, a moon's curve can cross the band while the moon
    // passes north or south of the disc; the style of the curve tells a transit or an occultation,
    // not the band.
    void disc(double bottom) {
        out_ << "<rect class=\"disc\" x=\"" << number(xOf(-0.5)) << "\" y=\""
             << number(NightLayout::top) << "\" width=\"" << number(NightLayout::pixelsPerDiameter)
             << "\" height=\"" << number(bottom - NightLayout::top) << "\"/>\n";
    }

    // Splits the track into polylines of one style each. Fewer than two samples draw nothing.
    void curve(const std::vector<Sample>& samples, moments::Moon moon) {
        const auto i = static_cast<std::size_t>(moon);
        const char* name = moon == moments::Moon::phobos ? "phobos" : "deimos";
        std::size_t start = 0;
        for (std::size_t k = 1; k < samples.size(); ++k) {
            // The last sample always closes the run, even when its state is unchanged; without
            // this the final stretch would never be written.
            const bool last = k + 1 == samples.size();
            if (!last && segmentClass(samples[k].state[i]) == std::string_view(segmentClass(samples[start].state[i]))) {
                continue;
            }
            out_ << "<polyline class=\"" << name << segmentClass(samples[start].state[i]) << "\" points=\"";
            // Sample k is included although it may begin the next run, so that neighbouring
            // polylines share a point and the track has no gaps. With states seen, seen, hidden,
            // hidden, the first polyline covers samples 0 to 2 and the second, in the hidden
            // style, 2 to 3.
            for (std::size_t p = start; p <= k; ++p) {
                out_ << number(xOf(samples[p].eastOffset[i])) << "," << number(yOf(double(samples[p].ut))) << " ";
            }
            out_ << "\"/>\n";
            start = k;
        }
    }

    void altitude(const std::vector<Sample>& samples, double bottom) {
        out_ << "<rect class=\"frame\" x=\"" << number(NightLayout::altitudeLeft) << "\" y=\""
             << number(NightLayout::top) << "\" width=\"" << number(NightLayout::altitudeWidth)
             << "\" height=\"" << number(bottom - NightLayout::top) << "\"/>\n";
        // The labels stand above the frame, moved 8 pixels left to sit roughly centred over their
        // altitudes.
        for (const int degrees : {0, 30, 60, 90}) {
            out_ << "<text x=\"" << number(altitudeX(degrees) - 8) << "\" y=\""
                 << number(NightLayout::top - 6) << "\">" << degrees << "\u00b0</text>\n";
        }
        // Uses the same scale as the curve, so Mars is high enough wherever the curve lies to the
        // right of this line.
        const double limitX = altitudeX(request_.minAltitude);
        out_ << "<line class=\"limit\" x1=\"" << number(limitX) << "\" y1=\"" << number(NightLayout::top)
             << "\" x2=\"" << number(limitX) << "\" y2=\"" << number(bottom) << "\"/>\n";
        out_ << "<polyline class=\"altitude\" points=\"";
        for (const Sample& sample : samples) {
            out_ << number(altitudeX(sample.marsAltitude)) << "," << number(yOf(double(sample.ut))) << " ";
        }
        out_ << "\"/>\n";
    }

    // Each mark is placed from the positions of the elongation itself and not from the nearest
    // sample, so its height on the page is that of the elongation's own time.
    void marks(const std::vector<SeenElongation>& elongations) {
        const site::TimeZone& zone = *request_.zone;
        for (const SeenElongation& seen : elongations) {
            const moments::Elongation& e = seen.elongation;
            const double x = xOf(eastOffsetInDiameters(e.positions, e.moon));
            const double y = yOf(double(e.positions.moment.seconds));
            const char* name = e.moon == moments::Moon::phobos ? "phobos" : "deimos";
            // Drops the ten characters of the date and the separator after them, leaving the time,
            // such as "02:24". A text shorter than 11 characters would make substr throw.
            const std::string local = site::formatLocal(e.positions.moment.seconds, zone, false, false).substr(11);
            out_ << "<circle class=\"" << name << "-mark\" cx=\"" << number(x) << "\" cy=\"" << number(y)
                 << "\" r=\"5\"><title>" << (e.moon == moments::Moon::phobos ? "Phobos" : "Deimos") << " "
                 << local << ", Mars at " << number(seen.marsAltitude) << "\u00b0</title></circle>\n";
            // Labels run away from the disc: to the right of an eastern mark, and to the left,
            // anchored at their end, of a western one. The 8 pixels clear the circle's radius of
            // 5.
            const bool east = x > NightLayout::centreX;
            // labels_ is kept over the whole loop, and the position and anchor it returns are the
            // ones written, not those proposed here. The text's length and the font size are
            // passed on as its measure, so fontSize has to agree with the style sheet.
            const text::PlacedLabel placed = labels_.place(
                text::PlacedLabel{east ? x + 8 : x - 8, y + 4, east}, x, local.size(), NightLayout::fontSize);
            out_ << "<text x=\"" << number(placed.x) << "\" y=\"" << number(placed.y) << "\""
                 << (placed.startAnchored ? "" : " text-anchor=\"end\"") << ">" << local << "</text>\n";
        }
    }

private:
    std::int64_t from_;
    const SiteRequest& request_;
    std::ostream& out_;
    text::LabelPlacement labels_;
};

// The curves' names: a short stroke of each curve's style and its name,
// in a row between the west and east labels.
std::string legend() {
    // The style is the class name the curve itself uses, so a change of colour in the style sheet
    // reaches the legend too.
    struct Entry {
        const char* style;
        const char* name;
    };
    constexpr Entry entries[] = {{"phobos", "Phobos"}, {"deimos", "Deimos"}, {"altitude", "Mars' altitude"}};
    constexpr double stroke = 30;
    // The entries start at x 340, 435 and 530. Each has 95 pixels for its 30-pixel stroke, a gap
    // of 6 and the name, so a longer name followed by another entry would need more spacing.
    constexpr double spacing = 95;
    const double y = NightLayout::legendY;
    double x = NightLayout::legendX;
    std::string row;
    for (const Entry& entry : entries) {
        row += "<path class=\"" + std::string(entry.style) + "\" d=\"M" + number(x) + " " +
               number(y - 4) + " L" + number(x + stroke) + " " + number(y - 4) + "\"/><text x=\"" +
               number(x + stroke + 6) + "\" y=\"" + number(y) + "\">" + entry.name + "</text>";
        x += spacing;
    }
    return row + "\n";
}

// The visible greatest elongations inside the dark windows.
std::vector<SeenElongation> visibleElongations(const ephemeris::SkyModel& model,
                                               const std::vector<site::Span>& windows,
                                               const site::Site& site, moments::ElongationKind kind) {
    std::vector<SeenElongation> visible;
    constexpr double minute = double(CivilLimits::secondsPerMinute);
    for (const site::Span& window : windows) {
        // The window is narrowed to the whole minutes inside it: the start is rounded up and the
        // end down, so no elongation is searched outside the dark window. A window from 20:10:30
        // to 23:45:10 is searched from 20:11 to 23:45.
        const moments::UtMoment from{static_cast<std::int64_t>(std::ceil(window.from / minute)) * CivilLimits::secondsPerMinute};
        const moments::UtMoment to{static_cast<std::int64_t>(std::floor(window.to / minute)) * CivilLimits::secondsPerMinute};
        // A window that holds no whole minute, such as 20:10:20 to 20:10:50, comes out reversed
        // and is skipped. Equal ends are still searched.
        if (to < from) {
            continue;
        }
        moments::findElongations(model, from, to, kind, [&](const moments::Elongation& elongation) {
            SeenElongation seen = seenElongation(elongation, site);
            // Hidden elongations are dropped here, unlike in planNight, which keeps them with
            // their state.
            if (isVisible(seen.state)) {
                visible.push_back(seen);
            }
        });
    }
    return visible;
}

}  // namespace

// Writes the page header and captions first and then the layers from back to front. The request's
// site and zone are dereferenced without a check.
void writeNightChart(const ephemeris::SkyModel& model, const site::Span& span,
                     const SiteRequest& request, moments::ElongationKind kind, std::ostream& out) {
    const site::Site& site = *request.site;
    const std::vector<Sample> samples = samplesOf(model, span, site);
    const std::vector<site::Span> windows =
        site::darkWindows(site, span, request.minAltitude, request.sunBelow);
    NightChart chart(span, request, out);
    // The picture grows with the span: 24 hours put the bottom at 120 + 24 * 48 = 1272, and the
    // margin makes the height 1312. The height must be known before the opening tag is written.
    const double bottom = chart.yOf(span.to);
    const double height = bottom + NightLayout::bottom;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(NightLayout::width)
        << "\" height=\"" << number(height) << "\" viewBox=\"0 0 " << number(NightLayout::width)
        << " " << number(height) << "\">\n<style>" << nightStyle << "</style>\n"
        << "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    // The caption names the abbreviation in force at the start of the span. After a clock change
    // the hour labels follow the new offset while the caption stays as it is.
    const site::ZonePeriod& period = request.zone->periodAt(static_cast<std::int64_t>(span.from));
    char place[96];
    // The sign becomes a letter, so the number is written without it: -33.9 and 151.2 give
    // "33.9000S 151.2000E".
    std::snprintf(place, sizeof place, "%.4f%s %.4f%s", std::fabs(site.latitude), site.latitude < 0 ? "S" : "N",
                  std::fabs(site.longitude), site.longitude < 0 ? "W" : "E");
    // The zone's name and abbreviation may hold markup ("<+0330>-3:30").
    out << "<text class=\"title\" x=\"10\" y=\"24\">Phobos and Deimos at " << place << ", local time "
        << text::xmlText(request.zone->name()) << " (" << text::xmlText(period.abbreviation) << ")"
        << moments::modelCaption(model)
        << "</text>\n"
        << "<text x=\"10\" y=\"46\">East is to the right, as in the telescope; the band is Mars' disc."
           " Green bar: dark window (Mars above " << number(request.minAltitude)
        << "\u00b0, Sun below " << number(request.sunBelow) << "\u00b0).</text>\n"
        << "<text x=\"10\" y=\"64\">Grey dashes: the moon hidden behind the disc or in Mars' shadow;"
           " dots: in front of the disc. Dots with times: greatest elongations in sight.</text>\n"
        << "<text x=\"10\" y=\"82\">Sky: white by day, darker through civil, nautical and astronomical"
           " twilight. Right: Mars' altitude.</text>\n"
        << legend()
        << "<text x=\"" << number(NightChart::xOf(-3)) << "\" y=\"" << number(NightLayout::top - 6)
        << "\">west</text><text x=\"" << number(NightChart::xOf(2.6)) << "\" y=\""
        << number(NightLayout::top - 6) << "\">east</text>\n"
        << "<text x=\"" << number(NightLayout::altitudeLeft) << "\" y=\"" << number(NightLayout::top - 22)
        << "\">Mars' altitude</text>\n";
    // The background must come first, as it would paint over everything drawn before it. The disc
    // follows the hour lines and precedes the curves, so tracks stay visible across it, and the
    // marks come last to lie on top.
    chart.background(samples, bottom);
    chart.hours(static_cast<std::int64_t>(span.to));
    chart.windows(windows);
    chart.disc(bottom);
    chart.curve(samples, moments::Moon::phobos);
    chart.curve(samples, moments::Moon::deimos);
    chart.altitude(samples, bottom);
    chart.marks(visibleElongations(model, windows, site, kind));
    out << "</svg>\n";
}

}  // namespace vantrill::night
