/*
 * Reads a site from the text a person types, or gives a one-line reason for refusing it.
 * SiteScanner splits the text from left to right into coordinates that record what was written
 * (number, sign, letter, marks) without deciding which is the latitude. readSite settles that: it
 * checks the count, then the letters and signs, puts the latitude first, and applies the limits
 * last. Numbers stay unsigned until then, because a sign together with a hemisphere letter has to
 * be told from either alone.
 */
#include "site/site.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "numeric/float_chars.hpp"

namespace vantrill::site {

namespace {

struct SiteLimits {
    static constexpr double maxLatitude = 90;
    static constexpr double maxLongitude = 180;
    static constexpr double lowestHeight = -500;     // metres: the shore of the Dead Sea
    static constexpr double highestHeight = 10000;   // metres: above every mountain
};

// Ends the general refusals; the three examples have to stay readable by readSite.
constexpr const char* siteForms =
    "give the latitude and longitude in degrees and the height in metres if you like, as "
    "52.52,13.405,34 or \"52.52N 13.405E 34m\" or \"52°31'N, 13°24'E\"";

// What the text of a site is made of: numbers, the marks after them, the
// letters of the hemispheres, and the separators (commas, spaces).
enum class Mark { none, degrees, minutes, seconds, metres };

// value is the size alone; negative and hemisphere keep the direction until readSite joins them.
struct Coordinate {
    double value = 0;       // degrees, or metres for the height
    bool negative = false;  // a minus sign
    bool signed_ = false;   // a sign was written
    char hemisphere = 0;    // 'N', 'S', 'E' or 'W', or 0
    Mark lastMark = Mark::none;
    bool height = false;    // written with m
    std::string text;       // as written, for the messages
};

bool isHemisphereLetter(char c) {
    // toupper is undefined for negative values, which the bytes of a degree sign are where char is
    // signed; hence the cast.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == 'N' || upper == 'S' || upper == 'E' || upper == 'W';
}

class SiteScanner {
public:
    // Keeps a view, so the text has to outlive the scanner. coordinates() uses the text up and is
    // good for one call.
    explicit SiteScanner(std::string_view text) : rest_(text) {}

    // The coordinates and height as written, or nullopt when the text is
    // not made of them.
    std::optional<std::vector<Coordinate>> coordinates() {
        // Empty text gives an empty list, not nullopt; readSite refuses it by the count.
        std::vector<Coordinate> found;
        skipSeparators();
        while (!rest_.empty()) {
            auto next = coordinate();
            if (!next) {
                return std::nullopt;
            }
            found.push_back(*next);
            skipSeparators();
        }
        return found;
    }

private:
    std::string_view rest_;

    void skipSeparators() {
        while (!rest_.empty() && (rest_.front() == ',' || rest_.front() == ' ' || rest_.front() == '\t')) {
            rest_.remove_prefix(1);
        }
    }

    void skipSpaces() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) {
            rest_.remove_prefix(1);
        }
    }

    // Consumes word only when it comes next, so that mark() can try one spelling after another. It
    // takes strings, not chars, because the degree sign and the primes are several bytes long in
    // UTF-8.
    bool takes(std::string_view word) {
        if (rest_.starts_with(word)) {
            rest_.remove_prefix(word.size());
            return true;
        }
        return false;
    }

    std::optional<char> hemisphere() {
        if (rest_.empty()) {
            return std::nullopt;
        }
        if (!isHemisphereLetter(rest_.front())) {
            return std::nullopt;
        }
        // Given in upper case, so that later tests need the capitals only.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(rest_.front())));
        rest_.remove_prefix(1);
        return c;
    }

    // Digits with an optional point, as numeric::fixedNumber reads them.
    std::optional<double> number() {
        // The run has no sign or exponent: coordinate() has taken the sign already, and the E of
        // "13.405E" is left to be the hemisphere.
        const std::size_t length = std::min(rest_.find_first_not_of("0123456789."), rest_.size());
        const std::optional<double> value = numeric::fixedNumber(rest_.substr(0, length));
        if (!value || !std::isfinite(*value)) {
            return std::nullopt;
        }
        rest_.remove_prefix(length);
        return value;
    }

    // The mark after a number: a degree sign (°, º or d), a minute (', ′,
    // or m after degrees), a second (", ″, '' or s), metres (m otherwise).
    Mark mark(Mark before) {
        if (takes("\u00b0") || takes("\u00ba") || takes("d") || takes("D")) {
            return Mark::degrees;
        }
        // Two apostrophes have to be tried before one, or the first would pass for a minute mark.
        // The letter s is seconds only after minutes, so that "33.9S" keeps its S for the south.
        if (takes("''") || takes("\"") || takes("\u2033") ||
            (before == Mark::minutes && (takes("s") || takes("S")))) {
            return Mark::seconds;
        }
        if (takes("'") || takes("\u2032") || takes("\u2019")) {
            return Mark::minutes;
        }
        if (takes("m") || takes("M")) {
            return before == Mark::degrees ? Mark::minutes : Mark::metres;
        }
        return Mark::none;
    }

    std::optional<Coordinate> coordinate() {
        Coordinate c;
        const std::string_view start = rest_;
        if (const auto letter = hemisphere()) {
            c.hemisphere = *letter;
            skipSpaces();
        }
        // A sign after a letter, as in "N-5", is recorded here and refused by readSite.
        if (takes("+") || (c.negative = takes("-"))) {
            c.signed_ = true;
        }
        // degrees [minutes [seconds]]: each part after the first needs the
        // mark before it; a part without a mark ends the coordinate.
        constexpr double partsPerUnit = 60;
        // Goes 1, 1/60, 1/3600: 52°31'12" is 52 + 31/60 + 12/3600 = 52.52.
        double scale = 1;
        Mark previous = Mark::none;
        for (int part = 0; part < 3; ++part) {
            if (part > 0) {
                skipSpaces();
                if (rest_.empty() || !std::isdigit(static_cast<unsigned char>(rest_.front())) ||
                    (previous != Mark::degrees && previous != Mark::minutes)) {
                    break;
                }
            }
            // Kept so that a number can be given back: in "52° 13°" the 13 is tried as minutes,
            // but its degree mark shows that it starts the next coordinate.
            const std::string_view beforePart = rest_;
            const auto value = number();
            if (!value) {
                return std::nullopt;
            }
            const Mark m = mark(previous);
            const Mark expected = part == 0 ? Mark::degrees : part == 1 ? Mark::minutes : Mark::seconds;
            if (part > 0 && m != expected) {
                // Not this coordinate's minutes or seconds: the next one.
                rest_ = beforePart;
                break;
            }
            if (m == Mark::metres && part == 0) {
                c.height = true;
                c.value = *value;
                c.lastMark = m;
                break;
            }
            // Refuses a first number marked as minutes or seconds, and later parts of 60 or more.
            // The size of the degrees is left to readSite.
            if ((m != Mark::none && m != expected) || (part > 0 && *value >= partsPerUnit)) {
                return std::nullopt;
            }
            c.value += *value * scale;
            scale /= partsPerUnit;
            previous = m;
            c.lastMark = m;
            // A number without a mark ends the coordinate, so "52.52 13.405 34" makes three of
            // them.
            if (m == Mark::none) {
                break;
            }
        }
        skipSpaces();
        // mark() sees only what touches the number, so an m after a space is looked for here.
        if (c.lastMark == Mark::none && c.hemisphere == 0 && (takes("m") || takes("M"))) {
            c.height = true;  // "34 m"
            c.lastMark = Mark::metres;
        } else if (!c.height && c.hemisphere == 0) {
            // Taken only when no letter stood in front: in "N52.5 E13.4" the E is left for the
            // second coordinate.
            c.hemisphere = hemisphere().value_or(0);
        }
        // rest_ is a tail of start, so the difference in length is what this coordinate used,
        // including spaces skipped while looking ahead; those are trimmed off.
        c.text = std::string(start.substr(0, start.size() - rest_.size()));
        while (!c.text.empty() && (c.text.back() == ' ' || c.text.back() == '\t')) {
            c.text.pop_back();
        }
        // What follows has to be able to begin something new: "52.52-13.405" passes as two
        // numbers, "52.52x" is refused.
        if (!rest_.empty() && rest_.front() != ',' && rest_.front() != ' ' && rest_.front() != '\t' &&
            !std::isdigit(static_cast<unsigned char>(rest_.front())) && rest_.front() != '-' &&
            rest_.front() != '+' && !isHemisphereLetter(rest_.front())) {
            return std::nullopt;
        }
        return c;
    }
};

SiteReading refusal(std::string problem) { return SiteReading{std::nullopt, std::move(problem)}; }

double signedDegrees(const Coordinate& c) {
    // A minus and a south or west letter each turn the sign, and readSite has refused the two
    // together: 33.9S and -33.9 both give -33.9.
    const bool south = c.hemisphere == 'S' || c.hemisphere == 'W';
    return (c.negative != south) ? -c.value : c.value;
}

bool isLatitudeLetter(char c) { return c == 'N' || c == 'S'; }

}  // namespace

std::int64_t meanSolarOffsetSeconds(const Site& site) {
    // 360 degrees turn in 86400 s. Longitude 13.405 gives 3217.2, rounded to 3217; halves go away
    // from zero, alike for east and west.
    constexpr double secondsPerDegree = 240;
    return std::llround(site.longitude * secondsPerDegree);
}

SiteReading readSite(std::string_view text) {
    const std::string shown(text);
    const auto coordinates = SiteScanner(text).coordinates();
    if (!coordinates || coordinates->size() < 2 || coordinates->size() > 3) {
        return refusal("'" + shown + "' is not a site: " + siteForms);
    }
    Coordinate first = (*coordinates)[0];
    Coordinate second = (*coordinates)[1];
    for (const Coordinate* c : {&first, &second}) {
        if (c->height || (c->hemisphere != 0 && c->signed_)) {
            return refusal("'" + shown + "' is not a site: " + siteForms);
        }
    }
    // Letters stand on both or on neither, and one of each kind: "52N 13" and "52N 13S" are
    // refused.
    if (first.hemisphere != 0 || second.hemisphere != 0) {
        if (first.hemisphere == 0 || second.hemisphere == 0 ||
            isLatitudeLetter(first.hemisphere) == isLatitudeLetter(second.hemisphere)) {
            return refusal("'" + shown + "' is not a site: give one latitude (N or S) and one "
                           "longitude (E or W), as \"52.52N 13.405E\"");
        }
        // Comes before the limits, so that the 120 of "120E 30N" is tested as a longitude.
        if (!isLatitudeLetter(first.hemisphere)) {
            std::swap(first, second);
        }
    }
    double height = 0;
    std::string heightText = "0";
    if (coordinates->size() == 3) {
        const Coordinate& h = (*coordinates)[2];
        // A third number with a letter or an angle mark is an angle, not a height. Its minus sign
        // is allowed.
        if (h.hemisphere != 0 || (h.lastMark != Mark::none && h.lastMark != Mark::metres)) {
            return refusal("'" + shown + "' is not a site: the height is metres, as 34 or 34m");
        }
        height = h.negative ? -h.value : h.value;
        heightText = h.text;
    }
    using L = SiteLimits;
    const double latitude = signedDegrees(first);
    const double longitude = signedDegrees(second);
    // The limits themselves pass: latitude 90 and longitude -180 are accepted.
    if (std::fabs(latitude) > L::maxLatitude) {
        return refusal("latitude " + first.text + " is outside -90..90 degrees");
    }
    if (std::fabs(longitude) > L::maxLongitude) {
        return refusal("longitude " + second.text + " is outside -180..180 degrees");
    }
    if (height < L::lowestHeight || height > L::highestHeight) {
        return refusal("height " + heightText + " is outside -500..10000 metres");
    }
    return SiteReading{Site{latitude, longitude, height}, {}};
}

}  // namespace vantrill::site
