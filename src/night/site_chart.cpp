/*
 * Draws a site's sky as an SVG of day panels, time running down and the moons' offsets from Mars
 * across. dayBounds cuts the span at local midnights and panelsOf places a panel for each day; the
 * image's size follows from these, so the layout is finished before any output. Then a
 * DayPanelWriter for each panel writes its layers from back to front, since SVG paints in document
 * order. Two results pass between layers: the altitudes sampled by shades are drawn by altitude,
 * and the dark windows serve both the green bar and the search for marks.
 */
#include "night/site_chart.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/moon_state.hpp"
#include "moments/elongation_search.hpp"
#include "moments/moment_positions.hpp"
#include "moments/output_format.hpp"
#include "night/night_plan.hpp"
#include "night/site_columns.hpp"
#include "night/sky_shade.hpp"
#include "site/moment_text.hpp"
#include "site/night.hpp"
#include "site/site_sky.hpp"
#include "text/fixed_decimal.hpp"
#include "text/xml_text.hpp"
#include "time/civil_time.hpp"

namespace vantrill::night {

namespace {

using timekeeping::CivilLimits;

// A panel is 5 + 162 + 45 = 212 wide: the bar, the tracker of 2 x 4.5 diameters at 18 each, and
// the altitude strip. A day of 24 hours is 24 x 14 = 336 tall.
struct DayLayout {
    static constexpr double pixelsPerHour = 14;
    static constexpr double pixelsPerDiameter = 18;
    static constexpr double halfWidthDiameters = 4.5;
    static constexpr double barWidth = 5;  // the dark windows, at a panel's left
    static constexpr double trackerWidth = 2 * halfWidthDiameters * pixelsPerDiameter;
    static constexpr double altitudeWidth = 45;  // 0 to 90 degrees, at a panel's right
    static constexpr double panelWidth = barWidth + trackerWidth + altitudeWidth;
    static constexpr double left = 56;  // a row's hour labels
    static constexpr double top = 130;  // title and legend
    static constexpr double bottom = 30;
    static constexpr double right = 30;
    static constexpr double heading = 22;  // a day's date above its panel
    static constexpr double dayGap = 14;
    static constexpr double rowGap = 18;
    static constexpr int daysPerRow = 7;
    static constexpr int labelHours = 3;  // between a row's hour labels
    static constexpr std::int64_t moonSampleSeconds = 120;
    static constexpr std::int64_t skySampleSeconds = 600;
    static constexpr std::int64_t shadeToleranceSeconds = 60;
    static constexpr double markRadius = 2.5;
};

// Of two CSS rules with equal weight the later one wins, so .transit and .hidden must follow
// .phobos and .deimos: a curve carries both classes, and .hidden has to override the moon's colour
// and width. The shades from skyShadeOf are used as class names too, so a renamed shade needs its
// rule here.
constexpr const char* siteChartStyle =
    "text{font-family:sans-serif;font-size:12px;fill:#222}"
    ".title{font-size:16px;font-weight:bold}.date{font-weight:bold}.small{font-size:9px}"
    ".day{fill:#ffffff}.civil{fill:#e6ebf3}.nautical{fill:#c9d3e4}.astronomical{fill:#aebbd2}"
    ".night{fill:#95a5c2}"
    ".hour{stroke:#ffffff;stroke-opacity:0.6;stroke-width:1}"
    ".frame{fill:none;stroke:#777;stroke-width:1}"
    ".disc{fill:#e9b49a;fill-opacity:0.7}"
    ".window{fill:#2f9e44}"
    ".phobos{stroke:#d9480f;fill:none;stroke-width:1.2}"
    ".deimos{stroke:#1864ab;fill:none;stroke-width:1.2}"
    ".transit{stroke-dasharray:1 3}"
    ".hidden{stroke:#555;stroke-dasharray:4 3;stroke-width:0.8}"
    ".phobos-mark{fill:#d9480f;stroke:#fff;stroke-width:0.5}"
    ".deimos-mark{fill:#1864ab;stroke:#fff;stroke-width:0.5}"
    ".altitude{stroke:#7c2d12;fill:none;stroke-width:1.2}"
    ".limit{stroke:#2f9e44;stroke-width:1;stroke-dasharray:3 2}";

std::string number(double value) { return text::fixedDecimal(value, 1); }

std::string localDate(std::int64_t ut, const site::TimeZone& zone) {
    return site::formatLocal(ut, zone, false, false).substr(0, 10);
}

// The local days the range touches: the UT moments of their midnights and
// of the midnight after the last, a day the clocks skip left out.
std::vector<std::int64_t> dayBounds(const site::Span& span, const site::TimeZone& zone) {
    const auto from = static_cast<std::int64_t>(span.from);
    const auto to = static_cast<std::int64_t>(span.to);
    // Adding the zone's offset turns UT into the site's clock reading. With the time fields
    // cleared it is the midnight that opens the day of `from`, so the first bound lies at or
    // before the span's start.
    timekeeping::CivilTime date = timekeeping::civilTimeOf(from + zone.offsetAt(from));
    date.hour = date.minute = date.second = 0;
    std::vector<std::int64_t> bounds;
    // Steps on the local clock, not in UT, so each midnight gets its own offset: two neighbours
    // may lie 23 or 25 hours apart where the clocks change.
    for (std::int64_t local = timekeeping::secondsOf(date);; local += CivilLimits::secondsPerDay) {
        const std::int64_t midnight = site::momentAtLocalClock(local, zone);
        // The bounds must rise strictly, as panelsOf takes each neighbouring pair for a day; a
        // midnight mapped to a moment already listed would make a day of no length.
        if (bounds.empty() || midnight > bounds.back()) {
            bounds.push_back(midnight);
        }
        if (midnight >= to) {
            return bounds;
        }
    }
}

// Heights are measured from dayStart, not from first: a span that begins at 18:00 leaves the
// panel's upper part without curves instead of moving the hours, so the panels of a row line up.
struct Panel {
    std::int64_t dayStart = 0;  // UT of the local midnight at its top
    std::int64_t first = 0;     // the first and last moments drawn in it
    std::int64_t last = 0;
    double left = 0;
    double top = 0;
    double height = 0;
};

// Each day's panel: seven to a row, each row as tall as its longest day.
std::vector<Panel> panelsOf(const site::Span& span, const std::vector<std::int64_t>& bounds) {
    std::vector<Panel> panels;
    double rowTop = DayLayout::top;
    // n bounds make n - 1 days, hence the + 1: with 9 bounds row 0 takes days 0 to 6 and row 1 (8
    // < 9) takes day 7, while 8 bounds stop after row 0.
    for (std::size_t row = 0; row * DayLayout::daysPerRow + 1 < bounds.size(); ++row) {
        double tallest = 0;
        for (std::size_t column = 0; column < DayLayout::daysPerRow; ++column) {
            const std::size_t day = row * DayLayout::daysPerRow + column;
            if (day + 1 >= bounds.size()) {
                break;
            }
            Panel panel;
            panel.dayStart = bounds[day];
            panel.first = std::max(bounds[day], static_cast<std::int64_t>(span.from));
            panel.last = std::min(bounds[day + 1], static_cast<std::int64_t>(span.to));
            panel.left = DayLayout::left + double(column) * (DayLayout::panelWidth + DayLayout::dayGap);
            panel.top = rowTop + DayLayout::heading;
            // The day's real length counts, even where the span covers only part of it: 23 hours
            // give 322, 25 hours 350.
            panel.height = double(bounds[day + 1] - bounds[day]) / double(CivilLimits::secondsPerHour) *
                           DayLayout::pixelsPerHour;
            tallest = std::max(tallest, panel.height);
            panels.push_back(panel);
        }
        rowTop += DayLayout::heading + tallest + DayLayout::rowGap;
    }
    return panels;
}

// Holds references, so the model, panel, request and stream must outlive it; the request's site
// and zone are dereferenced unchecked and must be set. The drawing methods append their elements
// straight to the stream, so the order of calls is the order of painting.
class DayPanelWriter {
public:
    DayPanelWriter(const ephemeris::SkyModel& model, const Panel& panel, const SiteRequest& request,
                   std::ostream& out)
        : model_(model), panel_(panel), request_(request), out_(out) {}

    // Linear in elapsed time, not in clock time: six hours after dayStart is 84 below the panel's
    // top even when the clocks changed in between.
    double yOf(double ut) const {
        return panel_.top + (ut - double(panel_.dayStart)) / double(CivilLimits::secondsPerHour) *
                                DayLayout::pixelsPerHour;
    }

    static double trackerLeft(const Panel& panel) { return panel.left + DayLayout::barWidth; }

    // Offset 0 falls in the middle of the tracker, 4.5 x 18 = 81 from its left edge, and the limbs
    // at 72 and 90. Nothing is clamped, so an offset beyond 4.5 would leave the tracker.
    double xOf(double offsetDiameters) const {
        return trackerLeft(panel_) + (DayLayout::halfWidthDiameters + offsetDiameters) * DayLayout::pixelsPerDiameter;
    }

    // The clamp pins an altitude below the horizon to the strip's left edge, so the curve stays
    // inside its frame; 30 degrees lands at 30 / 90 x 45 = 15.
    double altitudeX(double altitude) const {
        constexpr double zenith = 90;
        return trackerLeft(panel_) + DayLayout::trackerWidth +
               std::clamp(altitude, 0.0, zenith) / zenith * DayLayout::altitudeWidth;
    }

    // Takes the lower edge y1, not a height, so callers can pass two yOf values; y1 must not be
    // less than y0.
    void rect(const char* style, double x, double y0, double width, double y1) {
        out_ << "<rect class=\"" << style << "\" x=\"" << number(x) << "\" y=\"" << number(y0)
             << "\" width=\"" << number(width) << "\" height=\"" << number(y1 - y0) << "\"/>";
    }

    // The sky's shades: the Sun every 10 minutes, each change of shade
    // found to the minute between two samples. Mars' altitude at the same
    // samples goes into marsAltitudes.
    void shades(std::vector<double>& marsAltitudes) {
        // start opens the current run of one shade; a rect is written only when the run ends, so a
        // long night is one element.
        std::int64_t start = panel_.first;
        const char* shade = shadeAt(start, &marsAltitudes);
        for (std::int64_t previous = start, t = start;; previous = t) {
            // The cap makes the final sample fall exactly on panel_.last, which is also what ends
            // the loop; altitude repeats this rule to find each sample's moment.
            t = std::min(t + DayLayout::skySampleSeconds, panel_.last);
            const char* now = shadeAt(t, &marsAltitudes);
            if (std::string_view(now) != shade) {
                const std::int64_t change = changeOfShade(previous, t, shade);
                rect(shade, panel_.left, yOf(double(start)), DayLayout::panelWidth, yOf(double(change)));
                start = change;
                shade = now;
            }
            if (t == panel_.last) {
                break;
            }
        }
        rect(shade, panel_.left, yOf(double(start)), DayLayout::panelWidth, yOf(double(panel_.last)));
        out_ << '\n';
    }

    // A line at each local whole hour of the day.
    void hours() {
        const site::TimeZone& zone = *request_.zone;
        // A clock reading held as seconds, not a UT moment: each hour is added to it and turned
        // back to UT by itself, so lines after a clock change stay on whole hours.
        const std::int64_t midnight = panel_.dayStart + zone.offsetAt(panel_.dayStart);
        for (int hour = 1;; ++hour) {
            const std::int64_t t = site::momentAtLocalClock(midnight + hour * CivilLimits::secondsPerHour, zone);
            // Turns the panel's height back into seconds to get the day's end: 322 / 14 x 3600 =
            // 82800, or 23 hours. The loop has no other exit.
            if (t >= panel_.dayStart + std::int64_t(panel_.height / DayLayout::pixelsPerHour * 3600.0)) {
                break;
            }
            const double y = yOf(double(t));
            out_ << "<line class=\"hour\" x1=\"" << number(panel_.left) << "\" y1=\"" << number(y) << "\" x2=\""
                 << number(panel_.left + DayLayout::panelWidth) << "\" y2=\"" << number(y) << "\"/>";
        }
        out_ << '\n';
    }

    void windows(const std::vector<site::Span>& spans) {
        for (const site::Span& span : spans) {
            rect("window", panel_.left, yOf(span.from), DayLayout::barWidth, yOf(span.to));
        }
        const double bottom = yOf(double(panel_.last));
        // Starting at -0.5 and one diameter wide, the band runs from limb to limb. It is
        // translucent, so the shades written before it show through.
        rect("disc", xOf(-0.5), yOf(double(panel_.first)), DayLayout::pixelsPerDiameter, bottom);
        out_ << '\n';
    }

    // The moons' curves, sampled at every whole multiple of the sample step
    // and at both ends; `reached` is told each sampled moment.
    void curves(const std::function<void(moments::UtMoment)>& reached) {
        std::array<std::string, 2> points;
        // A null class marks a moon with no sample yet, so the first sample opens a segment
        // without closing one; the class of a plain curve is the empty text, not null.
        std::array<const char*, 2> classes{};
        moments::MomentPositions positions;
        const auto flush = [&](std::size_t i, moments::Moon moon) {
            if (!points[i].empty()) {
                out_ << "<polyline class=\"" << (moon == moments::Moon::phobos ? "phobos" : "deimos")
                     << classes[i] << "\" points=\"" << points[i] << "\"/>\n";
            }
        };
        const std::int64_t step = DayLayout::moonSampleSeconds;
        for (std::int64_t t = panel_.first;;) {
            moments::computeMomentPositions(model_, moments::UtMoment{t}, positions);
            for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
                const auto i = static_cast<std::size_t>(moon);
                const ephemeris::MoonState state = moonStateOf(positions, moon);
                const char* style = !isVisible(state) ? " hidden" : state.transit ? " transit" : "";
                const std::string point = number(xOf(eastOffsetOf(positions, moon))) + "," + number(yOf(double(t)));
                // A polyline has one class for its whole length, so a change of style closes the
                // element and opens another.
                if (classes[i] != nullptr && std::string_view(style) != classes[i]) {
                    // The segment ends where the next begins, so the curve has no gaps.
                    points[i] += " " + point;
                    flush(i, moon);
                    points[i].clear();
                }
                classes[i] = style;
                points[i] += (points[i].empty() ? "" : " ") + point;
            }
            if (reached) {
                reached(moments::UtMoment{t});
            }
            if (t == panel_.last) {
                break;
            }
            // Goes to the next multiple of 120 after t: 1000 % 120 = 40 leads to 1000 + 120 - 40 =
            // 1080. The second remainder keeps this true for negative t, where % is not positive:
            // -50 gives 70 and so 0. The cap makes the last sample the panel's end.
            t = std::min(t + step - (((t % step) + step) % step), panel_.last);
        }
        flush(0, moments::Moon::phobos);
        flush(1, moments::Moon::deimos);
    }

    // marsAltitudes must come from shades on the same panel: only the index tells a sample's
    // moment, first + i x 600 s, the last one capped at the panel's end.
    void altitude(const std::vector<double>& marsAltitudes) {
        const double top = yOf(double(panel_.first));
        const double bottom = yOf(double(panel_.last));
        const double left = altitudeX(0);
        out_ << "<rect class=\"frame\" x=\"" << number(left) << "\" y=\"" << number(top) << "\" width=\""
             << number(DayLayout::altitudeWidth) << "\" height=\"" << number(bottom - top) << "\"/>";
        const double limitX = altitudeX(request_.minAltitude);
        out_ << "<line class=\"limit\" x1=\"" << number(limitX) << "\" y1=\"" << number(top) << "\" x2=\""
             << number(limitX) << "\" y2=\"" << number(bottom) << "\"/>\n<polyline class=\"altitude\" points=\"";
        for (std::size_t i = 0; i < marsAltitudes.size(); ++i) {
            const std::int64_t t =
                std::min(panel_.first + std::int64_t(i) * DayLayout::skySampleSeconds, panel_.last);
            out_ << (i == 0 ? "" : " ") << number(altitudeX(marsAltitudes[i])) << "," << number(yOf(double(t)));
        }
        out_ << "\"/>\n";
    }

    void marks(const std::vector<site::Span>& windows, moments::ElongationKind kind) {
        const site::Site& site = *request_.site;
        constexpr double minute = double(CivilLimits::secondsPerMinute);
        for (const site::Span& window : windows) {
            // Rounding inwards to whole minutes keeps the search within the window: 100 s to 290 s
            // becomes 120 to 240. A window holding no whole minute, such as 130 to 170, turns into
            // 180 to 120 and is skipped.
            const moments::UtMoment from{static_cast<std::int64_t>(std::ceil(window.from / minute)) *
                                         CivilLimits::secondsPerMinute};
            const moments::UtMoment to{static_cast<std::int64_t>(std::floor(window.to / minute)) *
                                       CivilLimits::secondsPerMinute};
            if (to < from) {
                continue;
            }
            moments::findElongations(model_, from, to, kind, [&](const moments::Elongation& elongation) {
                const SeenElongation seen = seenElongation(elongation, site);
                if (isVisible(seen.state)) {
                    mark(seen);
                }
            });
        }
    }

    void heading() {
        const site::TimeZone& zone = *request_.zone;
        out_ << "<text class=\"date\" x=\"" << number(panel_.left) << "\" y=\"" << number(panel_.top - 7)
             << "\">" << localDate(panel_.dayStart, zone) << "</text><rect class=\"frame\" x=\""
             << number(panel_.left) << "\" y=\"" << number(panel_.top) << "\" width=\""
             << number(DayLayout::panelWidth) << "\" height=\"" << number(panel_.height) << "\"/>\n";
    }

    // A row's hour labels, at the left of its first panel.
    void hourLabels() {
        const site::TimeZone& zone = *request_.zone;
        const std::int64_t midnight = panel_.dayStart + zone.offsetAt(panel_.dayStart);
        // Runs to 24 inclusive, so the midnight that closes the day is labelled as well.
        for (int hour = 0; hour <= 24; hour += DayLayout::labelHours) {
            const std::int64_t t = site::momentAtLocalClock(midnight + hour * CivilLimits::secondsPerHour, zone);
            char label[8];
            std::snprintf(label, sizeof label, "%02d:00", hour);
            out_ << "<text class=\"small\" x=\"" << number(panel_.left - 6) << "\" y=\"" << number(yOf(double(t)) + 3)
                 << "\" text-anchor=\"end\">" << label << "</text>";
        }
        out_ << '\n';
    }

private:
    // The sky's shade at t; Mars' altitude then added to marsAltitudes when given.
    const char* shadeAt(std::int64_t t, std::vector<double>* marsAltitudes) const {
        const site::SiteSky sky = site::siteSkyAt(*request_.site, double(t));
        // Only the regular samples of shades are collected. The probes of changeOfShade pass null,
        // since an extra entry would shift every later altitude in time.
        if (marsAltitudes != nullptr) {
            marsAltitudes->push_back(sky.marsAltitude);
        }
        return skyShadeOf(sky.sunAltitude, request_.sunBelow);
    }

    // The first moment of another shade than `shade` after `before`, to
    // DayLayout::shadeToleranceSeconds: by bisection up to `after`, where
    // the shade has changed.
    std::int64_t changeOfShade(std::int64_t before, std::int64_t after, const char* shade) const {
        // Throughout, before has the old shade and after another one. A gap of 600 s takes four
        // halvings to about 38 s; returning after puts the boundary up to a minute late, but
        // inside the new shade.
        while (after - before > DayLayout::shadeToleranceSeconds) {
            const std::int64_t middle = before + (after - before) / 2;
            (std::string_view(shadeAt(middle, nullptr)) == shade ? before : after) = middle;
        }
        return after;
    }

    static double eastOffsetOf(const moments::MomentPositions& positions, moments::Moon moon) {
        // Mars' apparent diameter shrinks in proportion to its distance, so dividing by its value
        // at this moment gives offsets in diameters: 0.5 is the limb at whatever distance, and the
        // disc band can keep one width.
        const double diameter =
            double(ephemeris::bodyConstants.marsDiameterAt1Au) / double(positions.sky.mars.distance);
        return moments::eastOffsetArcseconds(positions.moon(moon)) / diameter;
    }

    void mark(const SeenElongation& seen) {
        const moments::Elongation& e = seen.elongation;
        const double x = xOf(eastOffsetOf(e.positions, e.moon));
        const double y = yOf(double(e.positions.moment.seconds));
        // The tooltip splits this text by position: ten characters of date, one separator, then
        // the time. A change in formatLocal's layout would break it, and localDate too.
        const std::string local = site::formatLocal(e.positions.moment.seconds, *request_.zone, false, false);
        out_ << "<circle class=\"" << (e.moon == moments::Moon::phobos ? "phobos" : "deimos") << "-mark\" cx=\""
             << number(x) << "\" cy=\"" << number(y) << "\" r=\"" << number(DayLayout::markRadius) << "\"><title>"
             << moments::moonName(e.moon) << " " << local.substr(0, 10) << " " << local.substr(11) << ", Mars at "
             << number(seen.marsAltitude) << "\u00b0</title></circle>\n";
    }

    const ephemeris::SkyModel& model_;
    const Panel& panel_;
    const SiteRequest& request_;
    std::ostream& out_;
};

// Opens the svg element, which writeSiteChart closes, and so needs the final size in advance. The
// zone's name is escaped because it goes into markup.
void writeTitle(const ephemeris::SkyModel& model, const site::Span& span, const SiteRequest& request,
                double width, double height, std::ostream& out) {
    const site::Site& site = *request.site;
    const site::TimeZone& zone = *request.zone;
    char place[96];
    std::snprintf(place, sizeof place, "%.4f%s %.4f%s", std::fabs(site.latitude), site.latitude < 0 ? "S" : "N",
                  std::fabs(site.longitude), site.longitude < 0 ? "W" : "E");
    const auto from = static_cast<std::int64_t>(span.from);
    const auto to = static_cast<std::int64_t>(span.to);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(width) << "\" height=\""
        << number(height) << "\" viewBox=\"0 0 " << number(width) << " " << number(height) << "\">\n<style>"
        << siteChartStyle << "</style>\n<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
        << "<text class=\"title\" x=\"10\" y=\"24\">Phobos and Deimos at " << place << ", "
        << site::formatLocal(from, zone, false, false) << " to " << site::formatLocal(to, zone, false, false)
        << ", local time " << text::xmlText(zone.name()) << moments::modelCaption(model) << "</text>\n"
        << "<text x=\"10\" y=\"46\">A panel a local day, midnight to midnight. In each: east to the right, as in "
           "the telescope; the band is Mars' disc. Green bar: dark window (Mars above "
        << number(request.minAltitude) << "\u00b0, Sun below " << number(request.sunBelow) << "\u00b0).</text>\n"
        << "<text x=\"10\" y=\"64\">Grey dashes: the moon hidden behind the disc or in Mars' shadow; dots: in "
           "front of the disc. Round marks: greatest elongations in sight.</text>\n"
        << "<text x=\"10\" y=\"82\">Sky: white by day, darker through civil, nautical and astronomical twilight. "
           "Right of each panel: Mars' altitude, 0 to 90\u00b0.</text>\n";
}

}  // namespace

// Strictly longer: a span of exactly longestColumnSeconds gives false.
bool siteChartByDay(const site::Span& span) {
    return span.to - span.from > double(SiteChartLimits::longestColumnSeconds);
}

void writeSiteChart(const ephemeris::SkyModel& model, const site::Span& span, const SiteRequest& request,
                    moments::ElongationKind kind, std::ostream& out,
                    const std::function<void(moments::UtMoment)>& reached) {
    const std::vector<Panel> panels = panelsOf(span, dayBounds(span, *request.zone));
    const std::size_t columns = std::min<std::size_t>(panels.size(), DayLayout::daysPerRow);
    // Gaps lie only between panels, hence columns - 1: eight days fill 7 columns and give 56 + 7 x
    // 212 + 6 x 14 + 30 = 1654.
    const double width = DayLayout::left + double(columns) * DayLayout::panelWidth +
                         double(columns - 1) * DayLayout::dayGap + DayLayout::right;
    double bottom = DayLayout::top;
    for (const Panel& panel : panels) {
        bottom = std::max(bottom, panel.top + panel.height);
    }
    writeTitle(model, span, request, width, bottom + DayLayout::bottom, out);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Panel& panel = panels[i];
        DayPanelWriter writer(model, panel, request, out);
        std::vector<double> marsAltitudes;
        // Must come first: its opaque rects would cover layers written earlier, and it fills
        // marsAltitudes for altitude.
        writer.shades(marsAltitudes);
        writer.hours();
        // Searched within the panel's own part of the span, so a window that runs over midnight is
        // split and each panel draws its share.
        const std::vector<site::Span> windows = site::darkWindows(
            *request.site, site::Span{double(panel.first), double(panel.last)}, request.minAltitude, request.sunBelow);
        writer.windows(windows);
        // Neighbouring panels share a midnight, the last sample of one and the first of the next,
        // so reached is told that moment twice.
        writer.curves(reached);
        writer.altitude(marsAltitudes);
        writer.marks(windows, kind);
        writer.heading();
        if (i % DayLayout::daysPerRow == 0) {
            writer.hourLabels();
        }
    }
    out << "</svg>\n";
    out.flush();
}

}  // namespace vantrill::night
