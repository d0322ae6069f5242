/*
 * Turns reference JSON text into records, kept in the order of the array. readReferenceSky parses
 * the whole text first and then converts record by record; the first bad one ends the reading, and
 * the records before it are discarded. readWholeFile is a separate step that supplies such text
 * from a path.
 */
#include "reference_sky.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "json_value.hpp"

namespace vantrill::table::testing {

namespace {

// A missing member or one of the wrong kind throws, and readReferenceSky catches it. The values
// are given by position, so their order must follow ReferenceMoon's fields.
ReferenceMoon moonOf(const JsonValue& moon) {
    return ReferenceMoon{moon["positionAngle_deg"].number(), moon["separation_arcsec"].number(),
                         moon["magnitude_V"].number()};
}

}  // namespace

std::optional<std::vector<ReferenceMoment>> readReferenceSky(std::string_view json,
                                                             std::string& problem) {
    const std::optional<JsonValue> document = parseJson(json);
    // An empty array passes and gives an empty list, which is not a failure.
    if (!document || !std::holds_alternative<JsonArray>(document->value)) {
        problem = "the reference text is not a JSON array";
        return std::nullopt;
    }
    std::vector<ReferenceMoment> moments;
    try {
        for (const JsonValue& record : document->array()) {
            ReferenceMoment moment;
            moment.utc = record["utc"].text();
            // A time that cannot be read is reported through the result and not by an exception,
            // so it needs its own check and message.
            const moments::MomentReading reading = moments::readUtMoment(moment.utc);
            if (!reading.moment) {
                problem = "reference moment " + reading.problem;
                return std::nullopt;
            }
            moment.moment = *reading.moment;
            const JsonValue& mars = record["mars"];
            moment.subEarthLongitude = mars["subEarthLongitude_deg"].number();
            moment.subEarthLatitude = mars["subEarthLatitude_deg"].number();
            moment.polePositionAngle = mars["polePositionAngle_deg"].number();
            moment.distance = mars["distance_au"].number();
            moment.deltaT = record["deltaT_s"].number();
            moment.rightAscension = mars["ra_deg"].number();
            moment.declination = mars["dec_deg"].number();
            moment.phobos = moonOf(record["phobos"]);
            moment.deimos = moonOf(record["deimos"]);
            moments.push_back(moment);
        }
    } catch (const std::exception& error) {
        // Catches both the missing key's std::out_of_range and the std::bad_variant_access of a
        // value of the wrong kind, such as a string where a number belongs.
        problem = std::string("a reference record lacks a figure: ") + error.what();
        return std::nullopt;
    }
    return moments;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    // Binary mode keeps the line ends as they are stored.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file gives an empty string, not nothing: the insertion then sets the stream's fail
    // bit, but str() still works.
    return text.str();
}

}  // namespace vantrill::table::testing
