/*
 * Writes one moment of the sky as a complete SVG page in a single pass over the stream.
 * writeFinderChart first gathers the positions, the disc figures, the moon states and the site's
 * sky, then derives what the disc, the pole and the moons share: a scale in pixels per arcsecond
 * and a direction function with orientation and mount already applied. Mirroring and turning are
 * thus decided in chartDirection alone. SVG paints elements in the order they are written, so the
 * field, glare, disc, pole and moons must keep their sequence, with the moon labels after the
 * clipped group.
 */
#include "night/finder_chart.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ephemeris/body_constants.hpp"
#include "ephemeris/disc_figures.hpp"
#include "moments/moment_positions.hpp"
#include "moments/output_format.hpp"
#include "moments/ut_moment.hpp"
#include "site/moment_text.hpp"
#include "site/site_sky.hpp"
#include "text/fixed_decimal.hpp"
#include "text/label_placement.hpp"
#include "text/xml_text.hpp"

namespace vantrill::night {

namespace {

using text::fixedDecimal;

constexpr double pi = 3.14159265358979323846;
constexpr double radiansPerDegree = pi / 180;

// The field's circle spans y 130 to 730: the heading lines above it go down to y 108, and the 170
// pixels below hold the arrows, the scale and the notes. Those lower items take their heights from
// the centre and the radius; the heading has its y values written out and does not follow a change
// here.
struct FinderLayout {
    static constexpr double width = 760;
    static constexpr double height = 900;
    static constexpr double centreX = 380;
    static constexpr double centreY = 430;
    static constexpr double fieldRadius = 300;  // pixels
    static constexpr double fontSize = 12;
    static constexpr double glareDiameters = 0.5;  // the glare zone reaches this far beyond the limb
    static constexpr double arrowLength = 36;
};

// The drawing depends on some of these rules: evenodd leaves the disc out of the glare ring,
// fill:none keeps the arrow heads open, and .zenith stands after .arrow because the later of two
// equally specific stroke colours wins. paint-order puts the dark outline under the light letters,
// so a label stays readable where it runs onto the white page.
constexpr const char* finderStyle =
    "text{font-family:sans-serif;font-size:12px;fill:#222}"
    ".title{font-size:16px;font-weight:bold}"
    ".in-field{fill:#f1f3f5;stroke:#0b1020;stroke-width:3;paint-order:stroke}"
    ".field{fill:#0b1020;stroke:#555;stroke-width:1.5}"
    ".glare{fill:#e9b49a;fill-opacity:0.22;fill-rule:evenodd}"
    ".night-side{fill:#5c2b1c}.lit{fill:#e8845a}"
    ".pole{stroke:#fff;stroke-width:1.5}.moon{fill:#ffe066}"
    ".arrow{stroke:#222;stroke-width:1.5;fill:none}.zenith{stroke:#2f9e44}"
    ".scale{stroke:#f1f3f5;stroke-width:2}";

// One decimal serves both the coordinates, to a tenth of a pixel, and the figures in the text.
std::string number(double value) { return fixedDecimal(value, 1); }

struct Point {
    double x, y;
};

// The length is in pixels only if d is a unit vector; a negative length steps backwards, as the
// barbs of an arrow do.
Point along(Point from, ChartDirection d, double length) { return {from.x + d.x * length, from.y + d.y * length}; }

const char* orientationText(Orientation o) {
    switch (o) {
        case Orientation::inverted: return "inverted: north down, east right, as a Newtonian or a straight-through refractor shows it";
        case Orientation::diagonal: return "diagonal: the mirror image of a star diagonal, north up, east right";
        case Orientation::erect: return "erect: north up, east left, as the eye and binoculars see it";
    }
    return "";
}

// The lit part of the disc: the bright half towards the Sun and the half
// ellipse of the terminator, cos(phase angle) of the radius wide, beyond
// the centre.
std::string litPath(Point centre, double radius, ChartDirection towardsSun, ChartDirection across,
                    double phaseAngle) {
    constexpr int steps = 48;
    // At phase angle 0 this is 1 and the disc is full; at 90 it is 0 and the terminator straight;
    // beyond 90 it is negative and leaves a crescent. At 40 degrees it is 0.77, so the light
    // reaches 0.77 of the radius past the centre.
    const double terminator = std::cos(phaseAngle * radiansPerDegree);
    std::string d;
    for (int k = 0; k <= 2 * steps; ++k) {
        const bool limb = k <= steps;
        // The outline is one closed path of 97 points: for k from 0 to 48, t climbs from -90 to 90
        // degrees along the limb, then falls back to -90 along the terminator. The halves meet at
        // the cusps, where cos t is 0, so the path has no jump there.
        const double t = pi * (limb ? double(k) / steps - 0.5 : 1.5 - double(k) / steps);
        const double u = radius * std::cos(t) * (limb ? 1 : -terminator);
        const double v = radius * std::sin(t);
        d += (k == 0 ? "M" : " L") + number(centre.x + u * towardsSun.x + v * across.x) + " " +
             number(centre.y + u * towardsSun.y + v * across.y);
    }
    return d + " Z";
}

// Two half circles, because SVG draws nothing for a single arc that ends where it starts. The path
// begins at the leftmost point, runs 2r to the right and comes back.
std::string circlePath(Point c, double r) {
    return "M" + number(c.x - r) + " " + number(c.y) + " a" + number(r) + " " + number(r) + " 0 1 0 " +
           number(2 * r) + " 0 a" + number(r) + " " + number(r) + " 0 1 0 " + number(-2 * r) + " 0";
}

// The label and the style go into the markup unescaped, so they must hold no markup characters;
// the callers here pass literals. The label sits 12 pixels beyond the tip, its baseline lowered by
// 4 to centre the letters on the arrow's line.
void writeArrow(std::ostream& out, Point from, ChartDirection d, const char* label, const char* style) {
    const Point tip = along(from, d, FinderLayout::arrowLength);
    const ChartDirection left{-d.y, d.x};
    const Point barb1 = along(along(tip, d, -8), left, 4);
    const Point barb2 = along(along(tip, d, -8), left, -4);
    const Point labelAt = along(from, d, FinderLayout::arrowLength + 12);
    out << "<path class=\"arrow " << style << "\" d=\"M" << number(from.x) << " " << number(from.y) << " L"
        << number(tip.x) << " " << number(tip.y) << " M" << number(barb1.x) << " " << number(barb1.y) << " L"
        << number(tip.x) << " " << number(tip.y) << " L" << number(barb2.x) << " " << number(barb2.y)
        << "\"/><text x=\"" << number(labelAt.x) << "\" y=\"" << number(labelAt.y + 4)
        << "\" text-anchor=\"middle\">" << label << "</text>\n";
}

std::string dateTime(std::int64_t ut, const site::TimeZone& zone) {
    std::string text = site::formatLocal(ut, zone, false, true);
    // Overwrites the eleventh character, the one that follows a ten-character date such as
    // 2031-05-04. The text must therefore be longer than ten characters and begin with the date in
    // that form.
    text[10] = ' ';
    return text;
}

}  // namespace

ChartDirection chartDirection(double positionAngle, Orientation orientation, double up) {
    // Subtracting up makes that angle the chart's vertical. As y grows downwards, -cos a points up
    // the page: with a = 90, erect gives (-1, 0), to the left, and the other two give (1, 0), to
    // the right.
    const double a = (positionAngle - up) * radiansPerDegree;
    switch (orientation) {
        case Orientation::erect: return {-std::sin(a), -std::cos(a)};
        case Orientation::diagonal: return {std::sin(a), -std::cos(a)};
        case Orientation::inverted: return {std::sin(a), std::cos(a)};
    }
    return {0, 0};
}

double parallacticAngle(double hourAngle, double declination, double latitude) {
    const double h = hourAngle * radiansPerDegree;
    const double d = declination * radiansPerDegree;
    const double phi = latitude * radiansPerDegree;
    // Both arguments are the usual ones divided by the cosine of the latitude, which is positive
    // between the poles, so atan2 still finds the quadrant. On the meridian at latitude 50,
    // declination 10 gives 0; declination 60 makes the second argument 0.60 - 0.87, negative, and
    // gives 180, the zenith then being south of the body.
    return std::atan2(std::sin(h), std::tan(phi) * std::cos(d) - std::sin(d) * std::cos(h)) / radiansPerDegree;
}

double brightLimbAngle(double sunLongitude, double obliquity, double marsRightAscension,
                       double marsDeclination) {
    const double l = sunLongitude * radiansPerDegree;
    const double e = obliquity * radiansPerDegree;
    // The Sun is taken to lie on the ecliptic, at latitude 0, so its longitude and the obliquity
    // are enough for its right ascension and declination.
    const double sunRa = std::atan2(std::cos(e) * std::sin(l), std::cos(l));
    const double sunDec = std::asin(std::sin(e) * std::sin(l));
    // Both terms are in radians. The difference may pass half a turn either way, which does not
    // matter, as only its sine and cosine are used.
    const double dRa = sunRa - marsRightAscension;
    constexpr double turn = 360;
    const double angle = std::atan2(std::cos(sunDec) * std::sin(dRa), std::sin(sunDec) * std::cos(marsDeclination) -
                                                            std::cos(sunDec) * std::sin(marsDeclination) * std::cos(dRa)) /
                         radiansPerDegree;
    // atan2 gives -180 to 180 degrees; a limb facing west comes out as -90 and is returned as 270.
    return angle < 0 ? angle + turn : angle;
}

void writeFinderChart(const ephemeris::SkyModel& model, std::int64_t moment, const FinderRequest& finder,
                      const SiteRequest& siteRequest, std::ostream& out) {
    const site::Site& site = *siteRequest.site;
    const site::TimeZone& zone = *siteRequest.zone;
    moments::MomentPositions positions;
    moments::computeMomentPositions(model, moments::UtMoment{moment}, positions);
    const ephemeris::Sky& sky = positions.sky;
    const ephemeris::DiscFigures disc = ephemeris::computeDiscFigures(sky);
    const ephemeris::MoonStates states = model.computeMoonStates(sky);
    const site::SiteSky siteSky = site::siteSkyAt(site, double(moment));
    const double declination = double(sky.mars.declination) / radiansPerDegree;
    const double q = parallacticAngle(siteSky.marsHourAngle, declination, site.latitude);
    const double up = finder.mount == Mount::altaz ? q : 0;
    // Disc, pole, moons and arrows all turn through this one function, so they stay consistent
    // with each other for every orientation and mount.
    const auto direction = [&](double positionAngle) {
        return chartDirection(positionAngle, finder.orientation, up);
    };

    const Point centre{FinderLayout::centreX, FinderLayout::centreY};
    // The field radius in arcseconds is fieldArcminutes * 60 / 2, hence the 30. A field of 2
    // arcminutes gives 300 / 60 = 5 pixels per arcsecond, and a disc 20 arcseconds wide then has a
    // radius of 50 pixels. The field must not be 0.
    const double pixelsPerArcsecond = FinderLayout::fieldRadius / (finder.fieldArcminutes * 30);
    const double radius = disc.apparentDiameter / 2 * pixelsPerArcsecond;

    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(FinderLayout::width) << "\" height=\""
        << number(FinderLayout::height) << "\" viewBox=\"0 0 " << number(FinderLayout::width) << " "
        << number(FinderLayout::height) << "\">\n<style>" << finderStyle << "</style>\n"
        << "<defs><clipPath id=\"field\"><circle cx=\"" << number(centre.x) << "\" cy=\"" << number(centre.y)
        << "\" r=\"" << number(FinderLayout::fieldRadius) << "\"/></clipPath></defs>\n"
        << "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    out << "<text class=\"title\" x=\"20\" y=\"28\">Finder chart: " << text::xmlText(dateTime(moment, zone)) << " ("
        << moments::formatUtMoment(moments::UtMoment{moment}, false) << " UT)</text>\n<text x=\"20\" y=\"50\">At " << number(std::fabs(site.latitude))
        << (site.latitude < 0 ? "\u00b0 S, " : "\u00b0 N, ") << number(std::fabs(site.longitude))
        << (site.longitude < 0 ? "\u00b0 W" : "\u00b0 E") << ": Mars at " << number(siteSky.marsAltitude)
        << "\u00b0 altitude, azimuth " << number(siteSky.marsAzimuth) << "\u00b0; the Sun at "
        << number(siteSky.sunAltitude) << "\u00b0. Sky model: " << model.name() << ".</text>\n"
        << "<text x=\"20\" y=\"70\">Field " << fixedDecimal(finder.fieldArcminutes, 2) << "\u2032";
    // Only the eyepiece is tested, so a request that sets it must set the magnification too;
    // readFinderOptions fills in both or neither.
    if (finder.eyepieceDegrees) {
        out << " (an eyepiece of " << number(*finder.eyepieceDegrees) << "\u00b0 at " << number(*finder.magnification)
            << "\u00d7)";
    }
    out << "; " << orientationText(finder.orientation) << ".</text>\n<text x=\"20\" y=\"90\">";
    if (finder.mount == Mount::altaz) {
        out << "Alt-azimuth mount: the field is turned by the parallactic angle, " << number(q)
            << "\u00b0, so that the zenith is " << (finder.orientation == Orientation::inverted ? "down" : "up")
            << "</text>\n<text x=\"20\" y=\"108\">and the horizon level; the field turns on as the night "
               "goes on.";
    } else {
        out << "Equatorial mount: north stays where the orientation puts it (the parallactic angle is "
            << number(q) << "\u00b0).";
    }
    out << "</text>\n";

    // The field, the glare zone, the disc with its phase and the pole.
    out << "<circle class=\"field\" cx=\"" << number(centre.x) << "\" cy=\"" << number(centre.y) << "\" r=\""
        << number(FinderLayout::fieldRadius) << "\"/>\n<g clip-path=\"url(#field)\">\n";
    // Half a diameter beyond the limb makes the outer radius twice the disc's. The inner circle of
    // the path below cuts the disc out, so the glare tints only the sky around it.
    const double glareOuter = radius + FinderLayout::glareDiameters * 2 * radius;
    out << "<path class=\"glare\" d=\"" << circlePath(centre, glareOuter) << " " << circlePath(centre, radius)
        << "\"/>\n<circle class=\"night-side\" cx=\"" << number(centre.x) << "\" cy=\"" << number(centre.y)
        << "\" r=\"" << number(radius) << "\"/>\n";
    // brightLimbAngle mixes units: the Sun's longitude and the obliquity go in as degrees, Mars'
    // coordinates as radians, so only the obliquity is converted here.
    const double limbAngle =
        brightLimbAngle(sky.sun.trueLongitude, double(sky.sun.obliquity) / radiansPerDegree,
                        double(sky.mars.rightAscension), double(sky.mars.declination));
    const ChartDirection towardsSun = direction(limbAngle);
    const ChartDirection across = direction(limbAngle + 90);
    out << "<path class=\"lit\" d=\"" << litPath(centre, radius, towardsSun, across, disc.phaseAngle) << "\"/>\n";
    // The sign of the sub-Earth latitude tells which pole is tipped towards the Earth. For the
    // south pole the axis is followed the opposite way, hence the added 180 degrees.
    const bool northVisible = sky.orientation.subEarthLatitude >= 0;
    const double poleAngle = double(sky.orientation.polePositionAngle) + (northVisible ? 0 : 180);
    const ChartDirection toPole = direction(poleAngle);
    // Foreshortening brings the visible pole inside the limb: at a sub-Earth latitude of 25
    // degrees it lies at 0.91 of the radius. The line starts there and ends half a radius beyond
    // the limb.
    const double projected = radius * std::cos(double(sky.orientation.subEarthLatitude));
    const Point poleFrom = along(centre, toPole, projected);
    const Point poleTo = along(centre, toPole, 1.5 * radius);
    out << "<line class=\"pole\" x1=\"" << number(poleFrom.x) << "\" y1=\"" << number(poleFrom.y) << "\" x2=\""
        << number(poleTo.x) << "\" y2=\"" << number(poleTo.y) << "\"/>\n";

    // The moons and their labels.
    text::LabelPlacement labels;
    const Point poleLabel = along(centre, toPole, 1.5 * radius + 10);
    // The pole's letter enters the same LabelPlacement ahead of the moons. It is drawn where it
    // was asked for, while the moons' labels are drawn where place() returns them.
    labels.place(text::PlacedLabel{poleLabel.x - 4, poleLabel.y + 4, true}, poleLabel.x, 1, FinderLayout::fontSize);
    out << "<text class=\"in-field\" x=\"" << number(poleLabel.x - 4) << "\" y=\"" << number(poleLabel.y + 4)
        << "\">" << (northVisible ? "N" : "S") << "</text>\n";
    std::vector<std::string> outside;
    std::string moonLabels;  // above the clipped field, so that none is cut
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        const ephemeris::MoonPosition& p = positions.moon(moon);
        const ephemeris::MoonState& state = moon == moments::Moon::phobos ? states.phobos : states.deimos;
        const double pa = double(p.positionAngle) / radiansPerDegree;
        const Point at = along(centre, direction(pa), double(p.separation) * pixelsPerArcsecond);
        const std::string name = moments::moonName(moon);
        // A moon that is both occulted and eclipsed is reported as behind the disc, since
        // occultation is tested first.
        const std::string label = name + " " + fixedDecimal(pa, 0) + "\u00b0 " + number(double(p.separation)) +
                                  "\u2033 mag " + number(double(p.magnitude)) +
                                  (state.occultation ? " (behind the disc)" : state.eclipse ? " (eclipsed)" : "");
        if (std::hypot(at.x - centre.x, at.y - centre.y) > FinderLayout::fieldRadius) {
            outside.push_back(name);
        }
        out << "<circle class=\"moon\" cx=\"" << number(at.x) << "\" cy=\"" << number(at.y) << "\" r=\"3\"/>";
        // Outwards from the disc, unless the label would leave the field.
        constexpr double emPerCharacter = 0.6;
        // size() counts bytes, and the degree and arcsecond signs take several each in UTF-8;
        // three quarters of it is the estimate of the characters' room. A label of 28 bytes gives
        // 0.6 * 12 * 21 + 7 = 158 pixels, the 7 being the gap to the dot.
        const double labelWidth = emPerCharacter * FinderLayout::fontSize * double(label.size()) * 3 / 4 + 7;
        const double dy = at.y - centre.y;
        // Half the field's width at the moon's height: 240 pixels when dy is 180. fmax keeps the
        // root real for a moon above or below the whole field.
        const double halfChord = std::sqrt(std::fmax(0.0, FinderLayout::fieldRadius * FinderLayout::fieldRadius - dy * dy));
        const bool outwardsRight = at.x >= centre.x;
        const bool fitsOutwards = std::fabs(at.x - centre.x) + labelWidth <= halfChord;
        // Equality picks the outward side when the label fits there and the other side when it
        // does not. At the centre's height, a 158-pixel label fits outwards from a moon 125 pixels
        // off (283 of 300) but turns inwards at 150 (308).
        const bool right = outwardsRight == fitsOutwards;
        const text::PlacedLabel placed = labels.place(text::PlacedLabel{right ? at.x + 7 : at.x - 7, at.y + 4, right},
                                                      at.x, label.size() * 3 / 4, FinderLayout::fontSize);
        moonLabels += "<text class=\"in-field\" x=\"" + number(placed.x) + "\" y=\"" + number(placed.y) + "\"" +
                      (placed.startAnchored ? "" : " text-anchor=\"end\"") + ">" + label + "</text>\n";
    }
    out << "</g>\n" << moonLabels;

    // The directions, the scale and what is outside the field.
    const Point arrows{80, FinderLayout::centreY + FinderLayout::fieldRadius + 60};
    writeArrow(out, arrows, direction(0), "N", "");
    writeArrow(out, arrows, direction(90), "E", "");
    if (finder.mount == Mount::altaz) {
        writeArrow(out, Point{arrows.x + 110, arrows.y}, direction(q), "zenith", "zenith");
    }
    // A sixth of the field, so the bar is 100 pixels long at every field width and only its
    // caption changes: 20 arcseconds for a field of 2 arcminutes.
    const double scaleArcseconds = finder.fieldArcminutes * 60 / 6;
    const double scaleLength = scaleArcseconds * pixelsPerArcsecond;
    const double scaleY = FinderLayout::centreY + FinderLayout::fieldRadius + 40;
    out << "<line class=\"arrow\" x1=\"" << number(FinderLayout::width - 40 - scaleLength) << "\" y1=\""
        << number(scaleY) << "\" x2=\"" << number(FinderLayout::width - 40) << "\" y2=\"" << number(scaleY)
        << "\"/><text x=\"" << number(FinderLayout::width - 40 - scaleLength / 2) << "\" y=\""
        << number(scaleY + 18) << "\" text-anchor=\"middle\">" << number(scaleArcseconds) << "\u2033</text>\n";
    out << "<text x=\"" << number(FinderLayout::width - 40) << "\" y=\"" << number(scaleY + 40)
        << "\" text-anchor=\"end\">Mars " << number(disc.apparentDiameter) << "\u2033, "
        << fixedDecimal(disc.illuminatedFraction * 100, 0) << "% lit; shaded: the glare within half a diameter of the limb</text>\n";
    // front() and back() name everything in the list because the loop over the moons adds at most
    // two names.
    if (!outside.empty()) {
        out << "<text x=\"" << number(FinderLayout::width - 40) << "\" y=\"" << number(scaleY + 60)
            << "\" text-anchor=\"end\">Outside the field: " << outside.front()
            << (outside.size() > 1 ? " and " + outside.back() : "") << "</text>\n";
    }
    out << "</svg>\n";
}

}  // namespace vantrill::night
