// The finder chart: where each orientation puts north and east, the
// parallactic angle against the site's own azimuth, the bright limb, the
// refusals of its options, and the chart's content.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "night/finder_chart.hpp"
#include "site/site_sky.hpp"

namespace vantrill::night {
namespace {

std::int64_t utOf(int year, int month, int day, int hour, int minute) {
    return timekeeping::secondsOf({year, month, day, hour, minute, 0});
}

TEST(FinderChart, EachOrientationPutsNorthAndEastWhereItsTelescopeShowsThem) {
    struct Case {
        Orientation orientation;
        double up;  // the position angle drawn up (or down, inverted)
        double positionAngle;
        double x, y;  // chart direction, x right, y down
    };
    const Case cases[] = {
        {Orientation::inverted, 0, 0, 0, 1},    // north down
        {Orientation::inverted, 0, 90, 1, 0},   // east right
        {Orientation::diagonal, 0, 0, 0, -1},   // north up
        {Orientation::diagonal, 0, 90, 1, 0},   // east right: the mirror image
        {Orientation::erect, 0, 0, 0, -1},      // north up
        {Orientation::erect, 0, 90, -1, 0},     // east left, as the sky
        {Orientation::erect, 0, 270, 1, 0},     // west right
        // On an alt-azimuth mount the zenith's position angle is drawn up:
        {Orientation::erect, 40, 40, 0, -1},
        {Orientation::diagonal, -65, -65, 0, -1},
        {Orientation::inverted, 40, 40, 0, 1},  // the zenith down in an inverting telescope
        // and north turned the other way by it: 40 degrees east of the
        // zenith in the erect view is 40 degrees anticlockwise of up.
        {Orientation::erect, 40, 0, std::sin(40 * M_PI / 180), -std::cos(40 * M_PI / 180)},
    };
    for (const Case& c : cases) {
        const ChartDirection d = chartDirection(c.positionAngle, c.orientation, c.up);
        EXPECT_NEAR(d.x, c.x, 1e-12) << int(c.orientation) << " " << c.positionAngle;
        EXPECT_NEAR(d.y, c.y, 1e-12) << int(c.orientation) << " " << c.positionAngle;
    }
}

TEST(FinderChart, TheParallacticAngleAgreesWithTheSitesAzimuth) {
    // In the triangle pole-zenith-Mars, sin q cos(dec) = -cos(lat) sin(azimuth)
    // (azimuth from north through east): ERFA's azimuth against the angle
    // from the hour angle. Quito, Mars setting in the west (q near +90),
    // rising in the east (near -90), and Berlin across the meridian.
    struct Case {
        const char* name;
        site::Site site;
        std::int64_t ut;
        double declination;  // Mars', degrees, on that day (about)
    };
    const Case cases[] = {
        {"Quito, Mars low in the west", {-0.18, -78.47, 2850}, utOf(2025, 1, 16, 10, 30), 25.1},
        {"Quito, Mars low in the east", {-0.18, -78.47, 2850}, utOf(2025, 1, 16, 0, 10), 25.1},
        {"Berlin, Mars past the meridian", {52.52, 13.405, 34}, utOf(2025, 4, 20, 20, 30), 24.5},
    };
    for (const Case& c : cases) {
        const site::SiteSky sky = site::siteSkyAt(c.site, double(c.ut));
        const double q = parallacticAngle(sky.marsHourAngle, c.declination, c.site.latitude);
        const double rad = M_PI / 180;
        EXPECT_NEAR(std::sin(q * rad) * std::cos(c.declination * rad),
                    -std::cos(c.site.latitude * rad) * std::sin(sky.marsAzimuth * rad), 0.01)
            << c.name;
    }
    const site::SiteSky west = site::siteSkyAt(cases[0].site, double(cases[0].ut));
    EXPECT_GT(parallacticAngle(west.marsHourAngle, 25.1, -0.18), 60);
    const site::SiteSky east = site::siteSkyAt(cases[1].site, double(cases[1].ut));
    EXPECT_LT(parallacticAngle(east.marsHourAngle, 25.1, -0.18), -60);
    // On the meridian south of the zenith: 0.
    EXPECT_NEAR(parallacticAngle(0, 20, 50), 0, 1e-12);
}

TEST(FinderChart, TheBrightLimbFacesTheSun) {
    // The Sun at the vernal equinox (longitude 0), Mars 90 degrees east of
    // it on the equator: the bright limb faces west (270); Mars west of the
    // Sun: east (90).
    EXPECT_NEAR(brightLimbAngle(0, 23.44, M_PI / 2, 0), 270, 1e-9);
    EXPECT_NEAR(brightLimbAngle(0, 23.44, -M_PI / 2, 0), 90, 1e-9);
}

TEST(FinderChart, RefusalsSayWhatWouldBeRead) {
    const auto readMoment = [](std::string_view, std::string& problem) -> std::optional<std::int64_t> {
        problem = "'x' is not a moment";
        return std::nullopt;
    };
    struct Case {
        FinderOptionTexts texts;
        std::string problem;
    };
    FinderOptionTexts base;
    base.finder = "best";
    const auto with = [&base](auto change) {
        FinderOptionTexts t = base;
        change(t);
        return t;
    };
    const Case cases[] = {
        {with([](auto& t) { t.finder = "x"; }), "--finder: 'x' is not a moment (or give best, the night's best moment)"},
        {with([](auto& t) { t.orientation = "mirror"; }), "--orientation: 'mirror' is not an orientation: give inverted (north down, east right), diagonal (north up, east right) or erect (north up, east left)"},
        {with([](auto& t) { t.mount = "dob"; }), "--mount: 'dob' is not a mount: give equatorial or altaz"},
        {with([](auto& t) { t.field = "0.05"; }), "--field: '0.05' is not a field of 0.1 to 180 arcminutes"},
        {with([](auto& t) { t.field = "2"; t.eyepiece = "50"; }), "--field gives the field itself; leave out --eyepiece and --magnification, or --field"},
        {with([](auto& t) { t.eyepiece = "50"; }), "--eyepiece makes the field with --magnification X: give both, or --field ARCMIN"},
        {with([](auto& t) { t.eyepiece = "50"; t.magnification = "0"; }), "--magnification: '0' is not a magnification: give a number above 0, as 200"},
        {with([](auto& t) { t.eyepiece = "50"; t.magnification = "100000"; }), "--eyepiece 50 at --magnification 100000 gives a field of 0.03 arcminutes, outside 0.1 to 180 arcminutes"},
        {[] { FinderOptionTexts t; t.mount = "altaz"; return t; }(), "--mount sets the finder chart; it goes with --finder MOMENT|best"},
    };
    for (const Case& c : cases) {
        const FinderReading reading = readFinderOptions(c.texts, readMoment);
        EXPECT_FALSE(reading.request) << c.problem;
        EXPECT_EQ(reading.problem, c.problem);
    }
    FinderOptionTexts eyepiece = base;
    eyepiece.eyepiece = "52";
    eyepiece.magnification = "250";
    EXPECT_NEAR(readFinderOptions(eyepiece, readMoment).request->fieldArcminutes, 52.0 * 60 / 250, 1e-12);
}

std::string chartOf(Orientation orientation, Mount mount, std::int64_t ut) {
    SiteRequest request;
    request.site = site::Site{52.52, 13.405, 34};
    request.zone = *site::readZone("Europe/Berlin", site::systemZoneinfoFolder).zone;
    FinderRequest finder;
    finder.orientation = orientation;
    finder.mount = mount;
    std::ostringstream out;
    writeFinderChart(ephemeris::classicSkyModel(), ut, finder, request, out);
    return out.str();
}

// The x of the tip of the arrow labelled `label` relative to its start.
double arrowDx(const std::string& svg, const std::string& label) {
    const std::size_t text = svg.rfind(">" + label + "</text>");  // the arrows come last
    const std::size_t path = svg.rfind("<path class=\"arrow", text);
    const std::size_t m = svg.find("d=\"M", path) + 4;
    const double x0 = std::stod(svg.substr(m));
    const std::size_t l = svg.find(" L", m) + 2;
    return std::stod(svg.substr(l)) - x0;
}

TEST(FinderChart, TheChartNamesBothMoonsAndFollowsTheTelescope) {
    const std::int64_t ut = utOf(2025, 4, 20, 20, 30);
    const std::string inverted = chartOf(Orientation::inverted, Mount::equatorial, ut);
    for (const char* part : {">Phobos ", ">Deimos ", "\u2033 mag ", "Mars at ", "2025-04-20 22:30+02:00",
                             "class=\"glare\"", "class=\"lit\"", "class=\"pole\"", ">N</text>", ">E</text>"}) {
        EXPECT_NE(inverted.find(part), std::string::npos) << part;
    }
    // East right in the inverted and diagonal views, left in the erect one.
    EXPECT_GT(arrowDx(inverted, "E"), 30);
    EXPECT_GT(arrowDx(chartOf(Orientation::diagonal, Mount::equatorial, ut), "E"), 30);
    EXPECT_LT(arrowDx(chartOf(Orientation::erect, Mount::equatorial, ut), "E"), -30);
    // The moons change sides with the mirror: Phobos at 85 degrees (east).
    const auto labelX = [](const std::string& svg) {
        return std::stod(svg.substr(svg.rfind("x=\"", svg.find(">Phobos ")) + 3));
    };
    EXPECT_GT(labelX(inverted), 380);
    EXPECT_LT(labelX(chartOf(Orientation::erect, Mount::equatorial, ut)), 380);
    // In April 2025 Mars stands east of the Sun: its bright limb faces west,
    // left in the inverted view (the terminator on the right), right in the
    // erect one. The lit shape's points lie on the bright side on average.
    const auto litMeanX = [](const std::string& svg) {
        const std::size_t at = svg.find("class=\"lit\" d=\"");
        std::istringstream path(svg.substr(at + 16, svg.find('"', at + 16) - at - 16));
        double sum = 0;
        int count = 0;
        for (std::string word; path >> word;) {
            if (word[0] == 'M' || word[0] == 'L') {
                sum += std::stod(word.substr(1));
                ++count;
                path >> word;  // its y
            }
        }
        return sum / count;
    };
    EXPECT_LT(litMeanX(inverted), 380 - 0.5);
    EXPECT_GT(litMeanX(chartOf(Orientation::erect, Mount::equatorial, ut)), 380 + 0.5);
    // On an alt-azimuth mount the chart says so, with the angle, and shows
    // the zenith straight up; north is turned by the parallactic angle.
    const std::string altaz = chartOf(Orientation::erect, Mount::altaz, ut);
    EXPECT_NE(altaz.find("Alt-azimuth mount: the field is turned by the parallactic angle, 37."), std::string::npos);
    EXPECT_NEAR(arrowDx(altaz, "zenith"), 0, 0.1);
    EXPECT_NEAR(arrowDx(altaz, "N"), 36 * std::sin(37.3 * M_PI / 180), 1.0);
}

}  // namespace
}  // namespace vantrill::night
