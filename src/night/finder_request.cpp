/*
 * Turns the texts of the command-line options into a FinderRequest, or into one line saying why
 * not. The checks run in a fixed order and stop at the first problem: options without --finder,
 * the moment, orientation and mount, then forbidden or incomplete combinations, and last the
 * numbers. A reading has three outcomes: a request; no request but a problem; or neither, when no
 * chart was asked for, so a caller must look at both members.
 */
#include "night/finder_request.hpp"

#include <cmath>

#include "numeric/float_chars.hpp"
#include "text/fixed_decimal.hpp"

namespace vantrill::night {

namespace {

FinderReading refusal(std::string problem) { return FinderReading{std::nullopt, std::move(problem)}; }

// A positive number as --field, --eyepiece and --magnification take it.
std::optional<double> positive(std::string_view text) {
    const std::optional<double> value = numeric::fixedNumber(text);
    // The finiteness test has to be there besides the comparison: a NaN is not <= 0 and would
    // otherwise pass as positive.
    if (!value || !std::isfinite(*value) || *value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

FinderReading readFinderOptions(
    const FinderOptionTexts& texts,
    const std::function<std::optional<std::int64_t>(std::string_view, std::string&)>& readMoment) {
    if (!texts.finder) {
        // The first option given, in this order, is the one named in the refusal, even if several
        // are present.
        for (const auto& [given, name] :
             {std::pair{texts.orientation, "--orientation"}, std::pair{texts.mount, "--mount"},
              std::pair{texts.field, "--field"}, std::pair{texts.eyepiece, "--eyepiece"},
              std::pair{texts.magnification, "--magnification"}}) {
            if (given) {
                return refusal(std::string(name) + " sets the finder chart; it goes with --finder MOMENT|best");
            }
        }
        return FinderReading{std::nullopt, {}};
    }
    FinderRequest request;
    // For best the moment stays empty, which tells the caller to put in the night's best one.
    if (*texts.finder != "best") {
        std::string problem;
        request.moment = readMoment(*texts.finder, problem);
        if (!request.moment) {
            return refusal("--finder: " + problem + " (or give best, the night's best moment)");
        }
    }
    // The words must match exactly, capitals included. Without the option the request keeps its
    // default, inverted; the mount below works alike and defaults to equatorial.
    if (texts.orientation) {
        const std::string_view o = *texts.orientation;
        if (o == "inverted") {
            request.orientation = Orientation::inverted;
        } else if (o == "diagonal") {
            request.orientation = Orientation::diagonal;
        } else if (o == "erect") {
            request.orientation = Orientation::erect;
        } else {
            return refusal("--orientation: '" + std::string(o) +
                           "' is not an orientation: give inverted (north down, east right), "
                           "diagonal (north up, east right) or erect (north up, east left)");
        }
    }
    if (texts.mount) {
        if (*texts.mount == "equatorial") {
            request.mount = Mount::equatorial;
        } else if (*texts.mount == "altaz") {
            request.mount = Mount::altaz;
        } else {
            return refusal("--mount: '" + std::string(*texts.mount) +
                           "' is not a mount: give equatorial or altaz");
        }
    }
    if (texts.field && (texts.eyepiece || texts.magnification)) {
        return refusal("--field gives the field itself; leave out --eyepiece and --magnification, or --field");
    }
    // Past this check the eyepiece and the magnification are either both present or both absent,
    // which is what allows *texts.magnification to be read below after testing the eyepiece alone.
    if (texts.eyepiece.has_value() != texts.magnification.has_value()) {
        return refusal(std::string(texts.eyepiece ? "--eyepiece" : "--magnification") +
                       " makes the field with " + (texts.eyepiece ? "--magnification X" : "--eyepiece DEG") +
                       ": give both, or --field ARCMIN");
    }
    const std::string fieldRange = text::fixedDecimal(FinderLimits::narrowestArcminutes, 1) + " to " +
                                   text::fixedDecimal(FinderLimits::widestArcminutes, 0) + " arcminutes";
    if (texts.field) {
        const auto field = positive(*texts.field);
        // Both limits are themselves allowed: 0.1 and 180 pass. The test for an empty value must
        // come first, since the comparisons dereference it.
        if (!field || *field < FinderLimits::narrowestArcminutes || *field > FinderLimits::widestArcminutes) {
            return refusal("--field: '" + std::string(*texts.field) + "' is not a field of " + fieldRange);
        }
        request.fieldArcminutes = *field;
    }
    if (texts.eyepiece) {
        const auto eyepiece = positive(*texts.eyepiece);
        constexpr double widestEyepiece = 120;
        if (!eyepiece || *eyepiece > widestEyepiece) {
            return refusal("--eyepiece: '" + std::string(*texts.eyepiece) +
                           "' is not an apparent field of more than 0 and at most 120 degrees");
        }
        const auto magnification = positive(*texts.magnification);
        if (!magnification) {
            return refusal("--magnification: '" + std::string(*texts.magnification) +
                           "' is not a magnification: give a number above 0, as 200");
        }
        constexpr double arcminutesPerDegree = 60;
        // An eyepiece of 50 degrees at 200 gives 50 * 60 / 200 = 15 arcminutes. The magnification
        // has no upper limit of its own; the range check on the resulting field bounds it, and 40
        // degrees at 10, or 240 arcminutes, is refused.
        const double field = *eyepiece * arcminutesPerDegree / *magnification;
        if (field < FinderLimits::narrowestArcminutes || field > FinderLimits::widestArcminutes) {
            return refusal("--eyepiece " + std::string(*texts.eyepiece) + " at --magnification " +
                           std::string(*texts.magnification) + " gives a field of " +
                           text::fixedDecimal(field, 2) + " arcminutes, outside " + fieldRange);
        }
        request.fieldArcminutes = field;
        // Kept beside the field so that the chart can say where it came from. With --field or the
        // default field both stay empty.
        request.eyepieceDegrees = eyepiece;
        request.magnification = magnification;
    }
    return FinderReading{request, {}};
}

}  // namespace vantrill::night
