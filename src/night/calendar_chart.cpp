/*
 * Draws the nights as svg, one row each, on a time axis that starts at local noon.
 * writeCalendarChart sizes the picture from the number of nights and calls writeHeading, then
 * writeNight for each row, then writeHours; svg paints in document order, so the hour lines lie
 * over the bars. Times pass through rowStart and xOf to become pixels. The list of nights must not
 * be empty, and the request must hold a site and a zone.
 */
#include "night/calendar_chart.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "moments/output_format.hpp"
#include "night/calendar_output.hpp"
#include "night/night_texts.hpp"
#include "site/moment_text.hpp"
#include "text/fixed_decimal.hpp"
#include "text/xml_text.hpp"
#include "time/civil_time.hpp"

namespace vantrill::night {

namespace {

using text::fixedDecimal;
using timekeeping::CivilLimits;

// The columns at the right hang on the end of the time axis: 100 + 24 x 30 puts right at 820, so
// darkX is 850, altitudeX 920 and width 1010. Changing pixelsPerHour moves them along.
struct CalendarLayout {
    static constexpr double left = 100;           // the dates
    static constexpr double pixelsPerHour = 30;   // noon to noon: 720 pixels
    static constexpr double hours = 24;
    static constexpr double top = 120;            // title, legend and hours
    static constexpr double rowHeight = 14;
    static constexpr double barHeight = 8;
    static constexpr double right = left + hours * pixelsPerHour;
    static constexpr double darkX = right + 30;   // the dark hours
    static constexpr double altitudeX = right + 100;  // Mars' highest altitude
    static constexpr double width = right + 190;  // and the rank
    static constexpr double bottom = 40;
    static constexpr int hourStep = 3;            // between the hour lines
};

constexpr const char* calendarStyle =
    "text{font-family:sans-serif;font-size:11px;fill:#222}"
    ".title{font-size:16px;font-weight:bold}.rank{font-weight:bold}"
    ".night{fill:#c9d3e4}.window{fill:#2f9e44}.chosen{fill:#fff3bf}"
    ".hour{stroke:#999;stroke-width:0.6;stroke-dasharray:2 3}"
    ".phobos{fill:#d9480f;stroke:#fff;stroke-width:0.8}.deimos{fill:#1864ab;stroke:#fff;stroke-width:0.8}";

std::string number(double value) { return fixedDecimal(value, 1); }

// The UT of the local noon (request.zone) on the evening of `date`, where
// the row's time axis starts.
double rowStart(const timekeeping::CivilTime& date, const SiteRequest& request) {
    // The row's date alone counts: whatever clock time it carries is replaced by noon before the
    // zone turns it into UT.
    timekeeping::CivilTime noon = date;
    noon.hour = 12;
    noon.minute = noon.second = 0;
    return double(site::momentAtLocalClock(timekeeping::secondsOf(noon), *request.zone));
}

// Moments outside the row's 24 hours are held at its edge, so a bar cannot run into the dates or
// the columns at the right. A moment 6.5 hours after noon lands at 100 + 6.5 x 30 = 295.
double xOf(double ut, double start) {
    const double hours = (ut - start) / double(CivilLimits::secondsPerHour);
    return CalendarLayout::left + std::fmin(std::fmax(hours, 0.0), CalendarLayout::hours) *
                                      CalendarLayout::pixelsPerHour;
}

// y is the middle of the bar. A span wholly outside the row has both ends clamped to the same
// edge, and the x1 > x0 test then drops it rather than write an empty rectangle.
void writeBar(std::ostream& out, const char* style, double from, double to, double start, double y,
              double height) {
    const double x0 = xOf(from, start);
    const double x1 = xOf(to, start);
    if (x1 > x0) {
        out << "<rect class=\"" << style << "\" x=\"" << number(x0) << "\" y=\"" << number(y - height / 2)
            << "\" width=\"" << number(x1 - x0) << "\" height=\"" << number(height) << "\"/>";
    }
}

void writeHeading(const std::vector<CalendarNight>& nights, const SiteRequest& request,
                  const ephemeris::SkyModel& model, double height, std::ostream& out) {
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(CalendarLayout::width)
        << "\" height=\"" << number(height) << "\" viewBox=\"0 0 " << number(CalendarLayout::width) << " "
        << number(height) << "\">\n<style>" << calendarStyle << "</style>\n"
        << "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    const site::Site& site = *request.site;
    char title[200];
    // The sign of each coordinate becomes a letter, so -33.86 reads 33.8600S and zero counts as N
    // or E. snprintf cuts a title longer than the buffer instead of overrunning it.
    std::snprintf(title, sizeof title, "Nights of %s to %s at %.4f%s %.4f%s, local time %s",
                  dateText(nights.front().date).c_str(), dateText(nights.back().date).c_str(),
                  std::fabs(site.latitude), site.latitude < 0 ? "S" : "N", std::fabs(site.longitude),
                  site.longitude < 0 ? "W" : "E", request.zone->name().c_str());
    // The title carries the zone's name, so it goes through xmlText before it enters the markup.
    out << "<text class=\"title\" x=\"10\" y=\"24\">" << text::xmlText(title) << "</text>\n"
        << "<text x=\"10\" y=\"44\">Each row a night, from noon to the next noon. Shaded: sunset to sunrise;"
           " green: the dark window (Mars above " << number(request.minAltitude) << "\u00b0, Sun below "
        << number(request.sunBelow) << "\u00b0). Sky model: " << model.name() << ".</text>\n"
        << "<circle class=\"phobos\" cx=\"14\" cy=\"60\" r=\"4\"/><text x=\"22\" y=\"64\">Phobos' best moment</text>"
        << "<circle class=\"deimos\" cx=\"164\" cy=\"60\" r=\"4\"/><text x=\"172\" y=\"64\">Deimos' best moment</text>"
        << "<text x=\"" << number(CalendarLayout::darkX) << "\" y=\"" << number(CalendarLayout::top - 8)
        << "\">dark</text><text x=\"" << number(CalendarLayout::altitudeX) << "\" y=\""
        << number(CalendarLayout::top - 8) << "\">Mars' highest</text>\n";
    if (request.best) {
        out << "<rect class=\"chosen\" x=\"310\" y=\"54\" width=\"24\" height=\"10\"/><text x=\"340\" y=\"64\">the "
            << *request.best << " best nights, numbered at the right by rank</text>\n"
            << "<text x=\"10\" y=\"84\">Ranked by " << calendarRanking << ".</text>\n";
    }
}

void writeHours(double bottom, std::ostream& out) {
    // Runs to 24 inclusive, which gives both noons a line. The label wraps at midnight: hour 12
    // gives (12 + 12) % 24 = 0, so 00:00, at x = 460.
    for (int hour = 0; hour <= CalendarLayout::hours; hour += CalendarLayout::hourStep) {
        const double x = CalendarLayout::left + hour * CalendarLayout::pixelsPerHour;
        char label[8];
        std::snprintf(label, sizeof label, "%02d:00", (12 + hour) % 24);
        out << "<line class=\"hour\" x1=\"" << number(x) << "\" y1=\"" << number(CalendarLayout::top - 4)
            << "\" x2=\"" << number(x) << "\" y2=\"" << number(bottom) << "\"/><text x=\"" << number(x)
            << "\" y=\"" << number(CalendarLayout::top - 8) << "\" text-anchor=\"middle\">" << label
            << "</text>\n";
    }
}

void writeNight(const CalendarNight& night, std::optional<std::size_t> rank, const SiteRequest& request,
                double y, std::ostream& out) {
    const double start = rowStart(night.date, request);
    // The highlight has to come first, since it spans the full row and would hide the text and
    // bars if written after them.
    if (rank) {
        out << "<rect class=\"chosen\" x=\"0\" y=\"" << number(y - CalendarLayout::rowHeight / 2)
            << "\" width=\"" << number(CalendarLayout::width) << "\" height=\""
            << number(CalendarLayout::rowHeight) << "\"/>";
    }
    out << "<text x=\"10\" y=\"" << number(y + 4) << "\">" << dateText(night.date) << "</text>";
    if (night.plan.night) {
        writeBar(out, "night", night.plan.night->from, night.plan.night->to, start, y, CalendarLayout::barHeight);
    }
    // The windows go over the night's bar at the same height, so the shading stays visible only
    // outside them.
    for (const site::Span& window : night.plan.windows) {
        writeBar(out, "window", window.from, window.to, start, y, CalendarLayout::barHeight);
    }
    for (std::size_t moon = 0; moon < 2; ++moon) {
        // best holds an index into the plan's elongations, not the elongation itself, and is empty
        // for a moon without a best moment, which then gets no dot.
        if (const auto& best = night.plan.best[moon]) {
            const SeenElongation& seen = night.plan.elongations[*best];
            const double t = double(seen.elongation.positions.moment.seconds);
            out << "<circle class=\"" << (moon == 0 ? "phobos" : "deimos") << "\" cx=\""
                << number(xOf(t, start)) << "\" cy=\"" << number(y) << "\" r=\"4\"><title>"
                << moments::moonName(moments::Moon(moon)) << " "
                << site::formatLocal(std::int64_t(t), *request.zone, false, true) << ", "
                << fixedDecimal(seen.limbDistance, 1) << "\u2033 from the limb</title></circle>";
        }
    }
    out << "<text x=\"" << number(CalendarLayout::darkX) << "\" y=\"" << number(y + 4) << "\">";
    if (night.plan.marsHighest) {
        // Rounding to whole minutes before the split keeps the remainder below 60: 43182 seconds
        // are 719.7 minutes, so 12 h 00 and not 11 h 60.
        const auto minutes = std::llround(night.darkSeconds / double(CivilLimits::secondsPerMinute));
        char dark[48];
        std::snprintf(dark, sizeof dark, "%lld h %02lld", static_cast<long long>(minutes / 60),
                      static_cast<long long>(minutes % 60));
        out << dark << "</text><text x=\"" << number(CalendarLayout::altitudeX) << "\" y=\""
            << number(y + 4) << "\">" << number(night.plan.marsHighest->value) << "\u00b0</text>";
    } else {
        out << "no dark window</text>";
    }
    if (rank) {
        out << "<text class=\"rank\" x=\"" << number(CalendarLayout::width - 10) << "\" y=\"" << number(y + 4)
            << "\" text-anchor=\"end\">" << *rank + 1 << "</text>";
    }
    out << "\n";
}

}  // namespace

void writeCalendarChart(const std::vector<CalendarNight>& nights, const std::vector<std::size_t>& ranked,
                        const SiteRequest& request, const ephemeris::SkyModel& model, std::ostream& out) {
    // Ten nights give rowsBottom = 120 + 10 x 14 = 260 and a picture 300 high.
    const double rowsBottom = CalendarLayout::top + double(nights.size()) * CalendarLayout::rowHeight;
    writeHeading(nights, request, model, rowsBottom + CalendarLayout::bottom, out);
    for (std::size_t i = 0; i < nights.size(); ++i) {
        // ranked holds indices into nights in rank order while the rows keep the order of nights,
        // so each row looks itself up in it. Without request.best the loop does not run and no row
        // is highlighted.
        std::optional<std::size_t> rank;
        for (std::size_t r = 0; r < ranked.size() && request.best; ++r) {
            if (ranked[r] == i) {
                rank = r;
            }
        }
        writeNight(nights[i], rank, request,
                   CalendarLayout::top + (double(i) + 0.5) * CalendarLayout::rowHeight, out);
    }
    writeHours(rowsBottom, out);
    out << "</svg>\n";
}

}  // namespace vantrill::night
