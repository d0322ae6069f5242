// What the user asked of the finder chart: the moment, how the telescope
// shows the field, and how wide the field is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrill::night {

enum class Orientation {
    inverted,  // north down, east right: a Newtonian or a straight-through refractor
    diagonal,  // north up, east right: the mirror image of a star diagonal
    erect,     // north up, east left: binoculars, an erecting prism
};

enum class Mount {
    equatorial,  // the field keeps north where the orientation puts it
    altaz,       // the field turns with the parallactic angle: the vertical stays vertical
};

struct FinderRequest {
    std::optional<std::int64_t> moment;  // UT seconds; none: the night's best moment
    Orientation orientation = Orientation::inverted;
    Mount mount = Mount::equatorial;
    double fieldArcminutes = 2;          // the field's diameter on the sky
    std::optional<double> eyepieceDegrees;   // with magnification: where the field came from
    std::optional<double> magnification;
};

struct FinderOptionTexts {
    std::optional<std::string_view> finder;
    std::optional<std::string_view> orientation;
    std::optional<std::string_view> mount;
    std::optional<std::string_view> field;
    std::optional<std::string_view> eyepiece;
    std::optional<std::string_view> magnification;
};

struct FinderReading {
    std::optional<FinderRequest> request;
    std::string problem;  // one line naming what is wrong
};

// The limits of the field: from a tenth of an arcminute (6") to 3 degrees.
struct FinderLimits {
    static constexpr double narrowestArcminutes = 0.1;
    static constexpr double widestArcminutes = 180;
};

// Reads --finder MOMENT|best (the moment read by `readMoment`, which gives
// UT seconds or a problem), --orientation inverted|diagonal|erect, --mount
// equatorial|altaz, and --field ARCMIN or --eyepiece DEG with
// --magnification X (the field is DEG x 60 / X arcminutes). The other
// options need --finder; --field excludes the other two, and each of them
// needs the other.
FinderReading readFinderOptions(
    const FinderOptionTexts& texts,
    const std::function<std::optional<std::int64_t>(std::string_view, std::string&)>& readMoment);

}  // namespace vantrill::night
