/*
 * Breaks a count of seconds into calendar fields with civilTimeOf, then gives them either as ISO
 * 8601 text or as the single precision entries of an Observation.
 */
#include "moments/ut_moment.hpp"

#include <cassert>

#include "numeric/rounding.hpp"

namespace vantrill::moments {

namespace {

using L = timekeeping::CivilLimits;

}  // namespace

void appendUtMoment(std::string& text, UtMoment moment, bool withSeconds) {
    const timekeeping::CivilTime c = timekeeping::civilTimeOf(moment.seconds);
    assert(c.year >= L::firstYear && c.year <= L::lastYear);
    const std::size_t start = text.size();
    text += withSeconds ? "0000-00-00T00:00:00" : "0000-00-00T00:00";
    // Fills a field from its last digit leftwards, so the template's zeros stay as padding: month
    // 3 with end 7 writes one digit and gives 03. A year outside the asserted range would not fit
    // its four places.
    const auto put = [&text, start](std::size_t end, int value) {
        for (std::size_t at = start + end; value != 0; value /= 10) {
            text[--at] = static_cast<char>('0' + value % 10);
        }
    };
    put(4, c.year);
    put(7, c.month);
    put(10, c.day);
    put(13, c.hour);
    put(16, c.minute);
    if (withSeconds) {
        put(19, c.second);
    }
}

std::string formatUtMoment(UtMoment moment, bool withSeconds) {
    std::string text;
    appendUtMoment(text, moment, withSeconds);
    return text;
}

timekeeping::Observation observationOf(UtMoment moment) {
    const timekeeping::CivilTime c = timekeeping::civilTimeOf(moment.seconds);
    timekeeping::Observation observation;
    observation.year = numeric::toSingle(c.year);
    observation.month = numeric::toSingle(c.month);
    observation.day = numeric::toSingle(c.day);
    observation.hour = numeric::toSingle(c.hour);
    // Seconds become a fraction in double before the one rounding: 30 minutes 15 seconds give
    // 30.25.
    observation.minute =
        numeric::toSingle(c.minute + c.second / static_cast<double>(L::secondsPerMinute));
    return observation;
}

}  // namespace vantrill::moments
