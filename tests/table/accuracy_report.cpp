/*
 * Writes the accuracy report as Markdown from errors that were computed beforehand. accuracyReport
 * passes one string stream through the parts in reading order: an introduction, the table of
 * figures, the timing table, then sentences on the classic and on the precise model. The parts
 * take their numbers from summarise and summariseTiming, and valueText picks the decimals and unit
 * that suit a figure. The error lists carry no moments of their own, so the reference passed in
 * must be the one they were computed from, in the same order.
 */
#include "accuracy_report.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string_view>

#include "moments/ut_moment.hpp"

namespace vantrill::table::testing {

namespace {

// What the shared code needs to treat either moon alike: its orbit, the figures its errors are
// filed under, and a pointer to member that picks its entry out of a ReferenceMoment.
struct MoonMotion {
    moments::Moon moon;
    const char* name;
    double radiusAt1Au;     // arcseconds: the orbit's radius seen from 1 AU
    double degreesPerDay;   // along the orbit
    Figure place;
    Figure positionAngle;
    ReferenceMoon ReferenceMoment::*reference;
};

constexpr std::array<MoonMotion, 2> moons{{
    {moments::Moon::phobos, "Phobos", 12.94, 1128.84406, Figure::phobosPlace, Figure::phobosPositionAngle,
     &ReferenceMoment::phobos},
    {moments::Moon::deimos, "Deimos", 32.4, 285.16196, Figure::deimosPlace, Figure::deimosPositionAngle,
     &ReferenceMoment::deimos},
}};

// Factors that turn angles into minutes of motion, and the limit for counting a moon as clear of
// the disc.
struct AccuracyConstants {
    static constexpr double marsDegreesPerDay = 350.892;  // rotation
    static constexpr double minutesPerDay = 1440;
    // A moon this far out, in parts of its orbit's apparent radius, stands
    // well clear of the disc: near its greatest elongations.
    static constexpr double clearOfTheDisc = 0.6;
};

// The pattern must hold exactly one conversion, for a double. Text beyond 63 characters is cut
// off, not written past the buffer.
std::string format(const char* pattern, double value) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), pattern, value);
    return text.data();
}

// value with `decimals` decimals and the unit after it.
std::string format(int decimals, const char* unit, double value) {
    std::array<char, 64> text{};
    // The asterisk takes the number of decimals from the argument before the value.
    std::snprintf(text.data(), text.size(), "%.*f%s", decimals, value, unit);
    return text.data();
}

const char* figureName(Figure figure) {
    // There is no default, so compilers that check enum switches can point out a figure added
    // without a name. The empty string below is left for values outside the enum.
    switch (figure) {
    case Figure::marsPlace: return "Mars' own place on the sky";
    case Figure::phobosPlace: return "Phobos' place relative to Mars";
    case Figure::deimosPlace: return "Deimos' place relative to Mars";
    case Figure::phobosPositionAngle: return "Phobos' position angle";
    case Figure::deimosPositionAngle: return "Deimos' position angle";
    case Figure::centralMeridian: return "Central meridian (sub-Earth longitude)";
    case Figure::subEarthLatitude: return "Sub-Earth latitude";
    case Figure::polePositionAngle: return "North pole's position angle";
    case Figure::phobosMagnitude: return "Phobos' magnitude";
    case Figure::deimosMagnitude: return "Deimos' magnitude";
    }
    return "";
}

// The figure's usual decimals, and more for a value that would show as
// zero with them: two significant digits, down to a ten-thousandth.
std::string valueText(Figure figure, double value) {
    const auto decimals = [value](int usual) {
        int d = usual;
        // Adds decimals until two significant digits show. With one usual decimal, 0.034 is below
        // 0.95 and then below 0.095, but not below 0.0095, so it stops at three and prints 0.034.
        // The factor 0.95 allows for rounding: 0.97 stays at one decimal and prints 1.0. Zero runs
        // on to four decimals.
        while (d < 4 && value < 0.95 * std::pow(10.0, 1 - d)) {
            ++d;
        }
        return d;
    };
    switch (figure) {
    // Mars' place is always given in whole arcseconds, without the extra decimals for small
    // values.
    case Figure::marsPlace: return format("%.0f\u2033", value);
    case Figure::phobosPlace:
    case Figure::deimosPlace: return format(decimals(1), "\u2033", value);
    case Figure::phobosPositionAngle:
    case Figure::deimosPositionAngle: return format(decimals(1), "\u00b0", value);
    case Figure::phobosMagnitude:
    case Figure::deimosMagnitude: return format(decimals(1), " mag", value);
    // The central meridian, the sub-Earth latitude and the pole's position angle, all in degrees
    // with two usual decimals.
    default: return format(decimals(2), "\u00b0", value);
    }
}

const std::vector<double>& errorsOf(const std::vector<FigureErrors>& errors, Figure figure) {
    // Relies on the order compareWithReference builds, one list for each figure at the index of
    // its enum value.
    return errors[static_cast<std::size_t>(figure)].errors;
}

// The place errors as minutes of the moon's motion along its orbit, at the
// orbit's apparent radius at each moment: a rough measure, since the motion
// seen on the sky is foreshortened away from the disc's face.
std::vector<double> placeErrorInMinutes(const MoonMotion& moon,
                                        const std::vector<ReferenceMoment>& reference,
                                        const std::vector<double>& placeErrors) {
    std::vector<double> minutes;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        // The apparent radius shrinks in proportion to the distance in AU: Phobos' 12.94
        // arcseconds at 1 AU become 25.88 at 0.5 AU.
        const double radius = moon.radiusAt1Au / reference[i].distance;
        // The arc covered in a minute is the radius times the angle in radians. For Phobos at 1 AU
        // that is about 0.177 arcseconds, so a place error of one arcsecond counts as some 5.6
        // minutes.
        const double arcsecondsPerMinute = radius * moon.degreesPerDay *
                                           std::numbers::pi / 180 / AccuracyConstants::minutesPerDay;
        // Pairs error i with moment i, so placeErrors must still be in the reference's order, not
        // sorted.
        minutes.push_back(placeErrors[i] / arcsecondsPerMinute);
    }
    return minutes;
}

// The position-angle errors at the moments when the moon stood clear of the disc.
std::vector<double> angleErrorClearOfTheDisc(const MoonMotion& moon,
                                             const std::vector<ReferenceMoment>& reference,
                                             const std::vector<double>& angleErrors) {
    std::vector<double> clear;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const double radius = moon.radiusAt1Au / reference[i].distance;
        // The reference's separation decides, not the model's, so an error in the computed place
        // cannot change which moments count. For Phobos at 1 AU the limit is 0.6 of 12.94, about
        // 7.8 arcseconds.
        if ((reference[i].*moon.reference).separation >= AccuracyConstants::clearOfTheDisc * radius) {
            // The result may be shorter than the reference, so its indices no longer match the
            // moments.
            clear.push_back(angleErrors[i]);
        }
    }
    return clear;
}

void writeTable(const ModelAccuracy& classic, const ModelAccuracy& precise, std::ostream& out) {
    out << "| Figure | Classic: median | 95th percentile | maximum | Precise: median | 95th percentile | maximum |\n"
           "|---|---:|---:|---:|---:|---:|---:|\n";
    for (const Figure figure : allFigures) {
        out << "| " << figureName(figure);
        // Classic first, then precise, three cells each, to match the header's columns. A model
        // added here needs its columns in the header and the rule below it.
        for (const ModelAccuracy* model : {&classic, &precise}) {
            const ErrorSummary s = summarise(errorsOf(model->errors, figure));
            out << " | " << valueText(figure, s.median) << " | " << valueText(figure, s.percentile95)
                << " | " << valueText(figure, s.maximum);
        }
        out << " |\n";
    }
}

// Returns a pointer into the given vector, valid only while that vector is unchanged, or null when
// it holds no entry for this moon and kind.
const TimingErrors* timingOf(const std::vector<TimingErrors>& timing, moments::Moon moon,
                             moments::ElongationKind kind) {
    for (const TimingErrors& t : timing) {
        if (t.moon == moon && t.kind == kind) {
            return &t;
        }
    }
    return nullptr;
}

// The plus flag prints a sign for late errors too, which the table's note "+ is late" depends on.
std::string signedMinutes(double minutes) { return format("%+.1f min", minutes); }

void writeTimingTable(const std::vector<ReferenceMoment>& dense, const ModelAccuracy& classic,
                      const ModelAccuracy& precise, std::ostream& out) {
    // The spacing is read from the first two moments alone, so the dense reference needs at least
    // two, evenly spaced; accuracyReport checks the number before calling. Moments 600 seconds
    // apart print as 10 minutes.
    out << "The listed greatest elongations against those of the modern ephemerides, every "
        << format("%.0f", (dense[1].moment.seconds - dense[0].moment.seconds) / 60.0)
        << " minutes from " << moments::formatUtMoment(dense.front().moment, false) << " to "
        << moments::formatUtMoment(dense.back().moment, false)
        << " UT (`tests/data/reference/sky-2003-08-27-dense.json`, through Mars' closest "
           "approach of 2003, 0.37 AU away), each reference elongation taken at the vertex of "
           "the parabola through its greatest sample and the samples either side; + is late.\n\n"
        << "| Elongations | Listed | Classic: mean (bias) | scatter (s.d.) | earliest | latest "
           "| Precise: mean | scatter | earliest | latest |\n"
           "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const moments::ElongationKind kind : {moments::ElongationKind::separation, moments::ElongationKind::eastWest}) {
        for (const MoonMotion& moon : moons) {
            const TimingErrors* t = timingOf(classic.timing, moon.moon, kind);
            // The classic model decides whether a row appears: without timing errors of its own
            // for this moon and kind, the row is left out.
            if (t == nullptr || t->minutes.empty()) {
                continue;
            }
            out << "| " << moon.name << ", "
                << (kind == moments::ElongationKind::separation ? "greatest separation"
                                                       : "farthest east or west")
                << " | " << t->minutes.size();
            for (const ModelAccuracy* model : {&classic, &precise}) {
                const TimingErrors* m = timingOf(model->timing, moon.moon, kind);
                // A model without an entry passes an empty list, so its four cells are still
                // written and the row keeps the header's number of columns.
                const TimingSummary s = summariseTiming(m != nullptr ? m->minutes : std::vector<double>{});
                out << " | " << signedMinutes(s.mean) << " | " << format("%.1f min", s.scatter)
                    << " | " << signedMinutes(s.earliest) << " | " << signedMinutes(s.latest);
            }
            out << " |\n";
        }
    }
}

// Writes two list items for one moon: its place, with the timing of its elongations where there is
// any, and its position angle. The errors must match the reference moment by moment, since both
// helpers pair them by index.
void writeMoonSentences(const MoonMotion& moon, const std::vector<ReferenceMoment>& reference,
                        const std::vector<FigureErrors>& errors,
                        const std::vector<TimingErrors>& timing, std::ostream& out) {
    const ErrorSummary place = summarise(errorsOf(errors, moon.place));
    // Each error is turned into minutes at its own moment's distance before the summary. The
    // median in minutes is therefore not simply the median in arcseconds converted, as the
    // distance changes between moments.
    const ErrorSummary minutes =
        summarise(placeErrorInMinutes(moon, reference, errorsOf(errors, moon.place)));
    out << "- **" << moon.name << "' place**: " << moon.name << " stands within "
        << valueText(moon.place, place.median) << " of where the table puts it at half the moments and within "
        << valueText(moon.place, place.percentile95)
        << " at 95 in 100. That is roughly " << format("%.0f", minutes.median) << " and "
        << format("%.0f", minutes.percentile95) << " minutes of " << moon.name
        << "' motion along its orbit.";
    // Only the greatest separations are used in this sentence; the east-west elongations appear in
    // the timing table.
    const TimingErrors* separation = timingOf(timing, moon.moon, moments::ElongationKind::separation);
    if (separation != nullptr && !separation->minutes.empty()) {
        const TimingSummary s = summariseTiming(separation->minutes);
        // This one sign picks all three pairs of words, which must agree. A mean of 3 reads as 3
        // minutes late, the moon behind its true place and the elongation before the listed
        // minute; -3 turns all of them round. Zero counts as late.
        const bool late = s.mean >= 0;
        // The spread is the larger distance of the two extremes from the mean: with a mean of 2,
        // an earliest of -1 and a latest of 4, the distances are 3 and 2, so it prints 3.0.
        out << " Against the dense reference its listed greatest elongations came "
            << format("%.0f", std::abs(s.mean)) << " minutes " << (late ? "late" : "early")
            << " on average, each within "
            << format("%.1f", std::max(std::abs(s.earliest - s.mean), std::abs(s.latest - s.mean)))
            << " minutes of that: the model's " << moon.name << " runs steadily "
            << (late ? "behind" : "ahead of")
            << " its true place, so near 2003's opposition the elongation comes about "
            << format("%.0f", std::abs(s.mean)) << " minutes " << (late ? "before" : "after")
            << " the listed minute. The reference covers that one day; at other times take "
               "the place errors above as the guide.";
    }
    out << '\n';
    // summarise needs at least one error, so the reference must hold a moment at which this moon
    // stands clear of the disc.
    const std::vector<double> clear =
        angleErrorClearOfTheDisc(moon, reference, errorsOf(errors, moon.positionAngle));
    // The limit is printed from the same constant that chose the moments, 0.6 as 6 tenths, so a
    // change to it shows in the text. A limit that is not a whole number of tenths would be
    // rounded here.
    out << "- **" << moon.name << "' position angle**: it errs most when " << moon.name
        << " passes close to the disc, where a small shift of its place swings the angle round; "
           "at the "
        << clear.size() << " moments when it stood clear of the disc (at least "
        << format("%.0f", AccuracyConstants::clearOfTheDisc * 10)
        << " tenths of its greatest distance out) the angle was off by "
        << valueText(moon.positionAngle, summarise(clear).median) << " at the median and "
        << valueText(moon.positionAngle, summarise(clear).maximum)
        << " at most: the side of Mars and the direction to look are right.\n";
}

}  // namespace

namespace {

// The numbers follow the errors, but the words around them are fixed. After a change to the model
// or the reference, the conclusions drawn in the text have to be read again against the new
// numbers.
void writeClassicSentences(const std::vector<ReferenceMoment>& reference,
                           const ModelAccuracy& classic, std::ostream& out) {
    const std::vector<FigureErrors>& errors = classic.errors;
    out << "With the **classic model** (the panel's, and the tables' default):\n\n";
    for (const MoonMotion& moon : moons) {
        writeMoonSentences(moon, reference, errors, classic.timing, out);
    }
    const ErrorSummary meridian = summarise(errorsOf(errors, Figure::centralMeridian));
    // Turns the largest longitude error into the time Mars takes to rotate through it: 1 degree is
    // 1 / 350.892 of a day, about 4.1 minutes.
    const double turnMinutes = meridian.maximum / AccuracyConstants::marsDegreesPerDay *
                               AccuracyConstants::minutesPerDay;
    // The time is raised to at least one minute, so a very small error does not print as 0
    // minutes.
    out << "- **Central meridian**: off by " << valueText(Figure::centralMeridian, meridian.median)
        << " at the median and " << valueText(Figure::centralMeridian, meridian.maximum)
        << " at most. Mars turns through that in " << format("%.0f", std::max(turnMinutes, 1.0))
        << " minutes, so a feature crosses the middle of the disc within that of the time the "
           "longitude suggests.\n";
    // Uses the maximum, not the median, so that "right to" holds for every reference moment; the
    // pole's item below does the same.
    out << "- **Sub-Earth latitude**: the tilt of the globe towards the Earth is right to "
        << valueText(Figure::subEarthLatitude, summarise(errorsOf(errors, Figure::subEarthLatitude)).maximum)
        << ", far less than the eye can see on the disc.\n";
    out << "- **North pole's position angle**: right to "
        << valueText(Figure::polePositionAngle,
                     summarise(errorsOf(errors, Figure::polePositionAngle)).maximum)
        << ": a polar cap lies where the pole line points.\n";
    out << "- **Magnitudes**: the moons come out "
        << valueText(Figure::phobosMagnitude, summarise(errorsOf(errors, Figure::phobosMagnitude)).median)
        << " too bright at the median: both look easier to see than they are.\n";
}

// The worst timing error of the kind's elongations of a moon, minutes.
double worstTiming(const ModelAccuracy& model, moments::Moon moon) {
    double worst = 0;
    for (const TimingErrors& t : model.timing) {
        // The kind is not compared, so greatest separations and east-west elongations both count.
        // Errors of -1.2 and 0.8 give 1.2, and a moon without any gives 0.
        if (t.moon == moon) {
            for (const double minutes : t.minutes) {
                worst = std::max(worst, std::abs(minutes));
            }
        }
    }
    return worst;
}

// As with the classic sentences, only the inserted values are computed. The figures quoted for
// other ephemerides, Delta T and the opposition surge are fixed text and do not follow the data.
void writePreciseSentences(const ModelAccuracy& precise, std::ostream& out) {
    const std::vector<FigureErrors>& errors = precise.errors;
    // Each call copies and sorts the figure's list again, which leaves the shared errors in moment
    // order.
    const auto summary = [&errors](Figure figure) { return summarise(errorsOf(errors, figure)); };
    out << "With the **precise model** (`--model precise`, the night plan's default):\n\n";
    out << "- **Mars' own place** is eraPlan94's: within "
        << valueText(Figure::marsPlace, summary(Figure::marsPlace).median) << " of the reference at "
           "the median and " << valueText(Figure::marsPlace, summary(Figure::marsPlace).maximum)
        << " at most (the reference's Mars is itself about 2\u2033 from JPL's ephemeris, up to "
           "12\u2033 near close oppositions). ERFA states eraPlan94's errors as tens of arcseconds "
           "between 1000 and 3000 AD, and against JPL's ephemeris it is 51\u2033 off at worst. "
           "That does not reach the moons' offsets, which are measured from Mars' centre: "
           "their theory gives them relative to Mars, and a shift of the whole system by "
           "50\u2033 turns the direction of north at Mars by well under a thousandth of a "
           "degree. Point the telescope by a catalogue or a planetarium program, and read the "
           "moons' places relative to the disc here.\n";
    // Place errors come from the reference moments, while the minutes come from the dense day's
    // elongations, so the two halves of the sentence rest on different data.
    for (const MoonMotion& moon : moons) {
        const ErrorSummary place = summary(moon.place);
        out << "- **" << moon.name << "' place**: within " << valueText(moon.place, place.median)
            << " of the reference at the median and " << valueText(moon.place, place.maximum)
            << " at most, far below the seeing; its greatest elongations of the dense day came "
               "within "
            << format("%.1f", worstTiming(precise, moon.moon))
            << " minutes of the reference's, the rounding to whole minutes included.\n";
    }
    const ErrorSummary meridian = summary(Figure::centralMeridian);
    out << "- **Central meridian**: within " << valueText(Figure::centralMeridian, meridian.median)
        << " at the median and " << valueText(Figure::centralMeridian, meridian.maximum)
        << " at most. The largest part is Delta T: the model takes the leap seconds (69.2 s "
           "in 2026, as measured), the reference a polynomial that runs 6 s ahead by late 2026, "
           "and Mars turns 0.027\u00b0 in 6 s.\n";
    out << "- **Sub-Earth latitude** within "
        << valueText(Figure::subEarthLatitude, summary(Figure::subEarthLatitude).maximum)
        << " and the **north pole's position angle** within "
        << valueText(Figure::polePositionAngle, summary(Figure::polePositionAngle).maximum)
        << ", from the true north of date.\n";
    // The larger of the two moons' maxima, so the one number bounds both.
    out << "- **Magnitudes**: within "
        << valueText(Figure::phobosMagnitude,
                     std::max(summary(Figure::phobosMagnitude).maximum,
                              summary(Figure::deimosMagnitude).maximum))
        << " of the reference's, which uses the same photometry and is itself good to about "
           "0.3 mag; near opposition the moons' opposition surge makes them up to 0.2 mag "
           "brighter than either says.\n";
}

}  // namespace

std::string accuracyReport(const std::vector<ReferenceMoment>& reference,
                           const std::vector<ReferenceMoment>& dense, const ModelAccuracy& classic,
                           const ModelAccuracy& precise) {
    std::ostringstream out;
    // Finds the earliest and latest moments without needing the reference to be sorted. It must
    // not be empty, as both iterators are dereferenced below.
    const auto [first, last] = std::minmax_element(
        reference.begin(), reference.end(),
        [](const ReferenceMoment& a, const ReferenceMoment& b) { return a.moment < b.moment; });
    out << "Both models' figures against what modern ephemerides give for " << reference.size()
        << " moments from " << timekeeping::civilTimeOf(first->moment.seconds).year << " to "
        << timekeeping::civilTimeOf(last->moment.seconds).year
        << " (`tests/data/reference/`, whose README says how they were made), as vantrill-table "
           "computes them. The errors are those of the unrounded figures; the panel's rounding "
           "to whole degrees and arcseconds adds up to half a unit more.\n\n";
    writeTable(classic, precise, out);
    out << '\n';
    // With fewer than two dense moments there is no spacing to state, so the timing table is left
    // out and the rest of the report follows as usual.
    if (dense.size() >= 2) {
        writeTimingTable(dense, classic, precise, out);
        out << '\n';
    }
    writeClassicSentences(reference, classic, out);
    out << '\n';
    writePreciseSentences(precise, out);
    return out.str();
}

}  // namespace vantrill::table::testing
