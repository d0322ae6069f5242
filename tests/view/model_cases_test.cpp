// The full computation and the first drawing's panel against the model's
// figures computed by a separate program (tests/data/model/README.md): every
// record field and every panel figure exactly, every cell of the 25 rows.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/sky.hpp"
#include "screen/console.hpp"
#include "screen/fake_display.hpp"
#include "table/json_value.hpp"
#include "tools/model_cases.hpp"
#include "view/draw_panel.hpp"
#include "figures/panel_figures.hpp"
#include "view/view_settings.hpp"

namespace vantrill::view {
namespace {

using table::testing::JsonArray;
using table::testing::JsonValue;
using tools::modelCases;

// Takes the date and time from the case's records, not from its input, and fills the fields by
// position: year, month, day, hour, minute. The float() casts are explicit because braces reject
// an implicit narrowing from double.
timekeeping::Observation observationOf(const JsonValue& c) {
    const JsonValue& o = c["records"]["Observation"];
    return {float(o["year"].number()), float(o["month"].number()), float(o["day"].number()),
            float(o["hour"].number()), float(o["minute"].number())};
}

// Label for the failure traces, built from the case's input and used in no comparison. Numbers are
// not padded: year 1988, month 9, day 28, hour 4 and minute 5 begin the label as "1988-9-28 4:5".
std::string nameOf(const JsonValue& c) {
    const JsonValue& in = c["input"];
    std::ostringstream name;
    name << in["year"].number() << '-' << in["month"].number() << '-' << in["day"].number() << ' '
         << in["hour"].number() << ':' << in["minute"].number() << ", field "
         << in["eyepieceField"].number() << ", magnification " << in["magnification"].number();
    return name.str();
}

// One field of a record as the computation left it, widened to double
// (exactly, for the singles).
struct Field {
    // A view, not a copy: the fieldsOf overloads fill it from string literals, which outlive any
    // vector of fields.
    std::string_view name;
    double value;
};

// The fieldsOf overloads are chosen by record type. Each name must be spelled exactly as the
// member in the case data, because expectRecord uses it as the lookup key. A field added to a
// record is compared only once it is listed here and present in the data.
std::vector<Field> fieldsOf(const timekeeping::TimeArguments& r) {
    return {{"julianDate", r.julianDate},
            {"centuriesSince1900", r.centuriesSince1900},
            {"daysSince1950", r.daysSince1950},
            {"yearsSince1950", r.yearsSince1950}};
}

std::vector<Field> fieldsOf(const ephemeris::SunPosition& r) {
    return {{"meanLongitude", r.meanLongitude},   {"meanAnomaly", r.meanAnomaly},
            {"eccentricity", r.eccentricity},     {"equationOfCentre", r.equationOfCentre},
            {"trueLongitude", r.trueLongitude},   {"trueAnomaly", r.trueAnomaly},
            {"radiusVector", r.radiusVector},     {"obliquity", r.obliquity}};
}

std::vector<Field> fieldsOf(const ephemeris::MarsEphemeris& r) {
    return {{"semiMajorAxis", r.semiMajorAxis},
            {"eccentricity", r.eccentricity},
            {"inclination", r.inclination},
            {"argumentOfPerihelion", r.argumentOfPerihelion},
            {"ascendingNode", r.ascendingNode},
            {"jupiterMeanAnomaly", r.jupiterMeanAnomaly},
            {"anomalyPerturbation", r.anomalyPerturbation},
            {"meanAnomaly", r.meanAnomaly},
            {"eccentricAnomaly", r.eccentricAnomaly},
            {"trueAnomaly", r.trueAnomaly},
            {"radiusVector", r.radiusVector},
            {"argumentOfLatitude", r.argumentOfLatitude},
            {"heliocentricLongitude", r.heliocentricLongitude},
            {"heliocentricLatitude", r.heliocentricLatitude},
            {"geocentricLongitude", r.geocentricLongitude},
            {"distance", r.distance},
            {"geocentricLatitude", r.geocentricLatitude},
            {"rightAscension", r.rightAscension},
            {"declination", r.declination}};
}

std::vector<Field> fieldsOf(const ephemeris::MarsOrientation& r) {
    return {{"poleRightAscensionOfDate", r.poleRightAscensionOfDate},
            {"poleDeclinationOfDate", r.poleDeclinationOfDate},
            {"meridianAngle", r.meridianAngle},
            {"subEarthLatitude", r.subEarthLatitude},
            {"subEarthLongitude", r.subEarthLongitude},
            {"polePositionAngle", r.polePositionAngle},
            {"poleOffsetEast", r.poleOffsetEast},
            {"poleOffsetNorth", r.poleOffsetNorth},
            {"poleLimbDistance", r.poleLimbDistance}};
}

// Serves both moons; the caller tells them apart by the record name it passes to expectRecord.
std::vector<Field> fieldsOf(const ephemeris::MoonPosition& r) {
    return {{"magnitude", r.magnitude},
            {"positionAngle", r.positionAngle},
            {"separation", r.separation}};
}

// Every member of the expected record is compared, and the record has no
// member that the computation does not give.
void expectRecord(const JsonValue& expected, const std::vector<Field>& fields,
                  std::string_view record) {
    SCOPED_TRACE(std::string(record));
    // The loop below looks up only the names fieldsOf lists, so an extra member in the data would
    // go unnoticed without this count. A mismatch does not stop the function, and the fields are
    // still compared one by one.
    EXPECT_EQ(expected.object().size(), fields.size());
    for (const Field& field : fields) {
        // Exact equality without a tolerance: a difference in the last bit of a single fails, and
        // a NaN on either side fails too, since it equals nothing.
        EXPECT_EQ(field.value, expected[field.name].number()) << field.name;
    }
}

// The tests below loop over the cases and would pass without checking anything if the list were
// empty; this fixed count rules that out.
TEST(ModelCases, AllFortyTwoAreRead) { ASSERT_EQ(modelCases().size(), 42u); }

TEST(ModelCases, EveryRecordFieldIsTheIndependentProgramsFigure) {
    for (const JsonValue& c : modelCases()) {
        SCOPED_TRACE(nameOf(c));
        const JsonValue& records = c["records"];
        // One computation per case supplies all six comparisons, so the records checked belong to
        // the same instant.
        const ephemeris::Sky sky = ephemeris::computeSky(observationOf(c));
        expectRecord(records["TimeArguments"], fieldsOf(sky.arguments), "TimeArguments");
        expectRecord(records["SunPosition"], fieldsOf(sky.sun), "SunPosition");
        expectRecord(records["MarsEphemeris"], fieldsOf(sky.mars), "MarsEphemeris");
        expectRecord(records["MarsOrientation"], fieldsOf(sky.orientation), "MarsOrientation");
        // The moons sit one level deeper in the data than the other records, under a shared
        // MoonPosition member.
        expectRecord(records["MoonPosition"]["phobos"], fieldsOf(sky.phobos), "Phobos");
        expectRecord(records["MoonPosition"]["deimos"], fieldsOf(sky.deimos), "Deimos");
    }
}

TEST(ModelCases, EveryPanelFigureIsTheIndependentProgramsFigure) {
    for (const JsonValue& c : modelCases()) {
        SCOPED_TRACE(nameOf(c));
        // This local variable does not get in the way of the figures:: calls below: a name before
        // :: is looked up only among namespaces and types, so those still reach the namespace.
        const JsonValue& figures = c["panelFigures"];
        const JsonValue& in = c["input"];
        const ephemeris::Sky sky = ephemeris::computeSky(observationOf(c));
        // Pairs each moon's key in the data with a pointer to its computed record, so both go
        // through the same checks without being copied. The pointers stay valid because sky
        // outlives the loop.
        for (const auto& [name, moon] : {std::pair{"phobos", &sky.phobos},
                                         std::pair{"deimos", &sky.deimos}}) {
            SCOPED_TRACE(name);
            const JsonValue& expected = figures[name];
            EXPECT_EQ(figures::positionAngleWholeDegrees(moon->positionAngle),
                      expected["positionAngleDegrees"].number());
            EXPECT_EQ(figures::separationWholeArcseconds(moon->separation),
                      expected["separationArcseconds"].number());
            // Depends on the distance of Mars as well as on the moon's separation, so a failure
            // here alone may come from either input.
            EXPECT_EQ(figures::limbDistanceInDiameters(moon->separation, sky.mars.distance),
                      expected["limbDiameters"].number());
            // Compared straight from the record, with no conversion for the panel in between.
            EXPECT_EQ(moon->magnitude, expected["magnitude"].number());
        }
        EXPECT_EQ(figures::subEarthLatitudeDegrees(sky.orientation.subEarthLatitude),
                  figures["subEarthLatitudeDegrees"].number());
        // Narrowed to single before the calls, as the panel test below does when it fills
        // ViewSettings, so both tests start from the same values.
        const float field = float(in["eyepieceField"].number());
        const float magnification = float(in["magnification"].number());
        EXPECT_EQ(figures::trueFieldArcminutes(field, magnification), figures["trueField"].number());
        EXPECT_EQ(figures::magnificationShown(magnification), figures["magnificationShown"].number());
    }
}

// The reference rows in code page 437: the degree sign is its one
// character, every other character is ASCII.
std::string codePage437(std::string_view row) {
    std::string converted;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The degree sign takes two bytes in UTF-8, C2 B0, but one cell on the screen. "5°N" comes
        // in as four bytes and leaves as three characters. At the last byte substr returns a
        // single character, which cannot match.
        if (row.substr(i, 2) == "\xC2\xB0") {
            converted.push_back(static_cast<char>(screen::degreeSign));
            // Skips the second byte of the pair; the loop's own increment skips the first.
            ++i;
        } else {
            converted.push_back(row[i]);
        }
    }
    return converted;
}

TEST(ModelCases, TheFirstDrawingsPanelIsTheIndependentProgramsCellForCell) {
    for (const JsonValue& c : modelCases()) {
        SCOPED_TRACE(nameOf(c));
        const JsonValue& in = c["input"];
        // A new display and console for each case, so no cell left by an earlier case can make a
        // row match.
        screen::testing::FakeDisplay display;
        screen::Console console{display};
        console.setGraphicsMode();
        console.clearScreen();
        ViewSettings settings;
        settings.eyepieceField = float(in["eyepieceField"].number());
        settings.magnification = float(in["magnification"].number());
        settings.imageScale = float(in["imageScale"].number());
        // Set by hand because drawPanel is called directly here, on a console that has just been
        // cleared.
        settings.fullRedraw = true;
        const timekeeping::Observation observation = observationOf(c);
        drawPanel(observation, settings, ephemeris::computeSky(observation), console);
        const JsonArray& rows = c["panel"].array();
        // Must be an ASSERT, since the loop below indexes 25 rows and a shorter array would be
        // read past its end. A failure ends the whole test, leaving later cases unchecked.
        ASSERT_EQ(rows.size(), 25u);
        for (int row = 1; row <= 25; ++row) {
            // Screen rows count from 1 and the array from 0, so row 25 is compared with rows[24].
            // The expected text is converted first so that both sides hold one character per cell.
            EXPECT_EQ(screen::testing::rowText(console.screen(), row),
                      codePage437(rows[row - 1].text()))
                << "row " << row;
        }
    }
}

}  // namespace
}  // namespace vantrill::view
