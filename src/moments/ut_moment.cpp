#include "moments/ut_moment.hpp"

#include <cassert>

#include "numeric/rounding.hpp"
#include "time/gregorian_calendar.hpp"

namespace vantrill::moments {

namespace {

using L = timekeeping::CivilLimits;

// The value of count digits at text[at...], or nothing when one is not a digit.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool separatorAt(std::string_view text, std::size_t at, char separator) {
    return at < text.size() && text[at] == separator;
}

MomentReading refused(std::string problem) { return MomentReading{std::nullopt, std::move(problem)}; }

}  // namespace

MomentReading readUtMoment(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && (body.back() == 'Z' || body.back() == 'z')) {
        body.remove_suffix(1);
    }
    const auto year = digitsAt(body, 0, 4);
    const auto month = digitsAt(body, 5, 2);
    const auto day = digitsAt(body, 8, 2);
    const auto hour = digitsAt(body, 11, 2);
    const auto minute = digitsAt(body, 14, 2);
    const bool hasSeconds = body.size() == 19 && separatorAt(body, 16, ':');
    const auto second = hasSeconds ? digitsAt(body, 17, 2) : std::optional<int>{0};
    const bool shaped = (body.size() == 16 || hasSeconds) && separatorAt(body, 4, '-') &&
                        separatorAt(body, 7, '-') &&
                        (separatorAt(body, 10, 'T') || separatorAt(body, 10, 't')) &&
                        separatorAt(body, 13, ':');
    if (!shaped || !year || !month || !day || !hour || !minute || !second) {
        return refused("'" + std::string(text) +
                       "' is not a moment of the form YYYY-MM-DDTHH:MM[:SS][Z]");
    }
    if (*month < 1 || *month > 12) {
        return refused("'" + std::string(text) + "' has no month " + std::to_string(*month));
    }
    if (*day < 1 || *day > timekeeping::daysInGregorianMonth(*year, *month)) {
        return refused("'" + std::string(text) + "' has no day " + std::to_string(*day) +
                       " in its month");
    }
    if (*hour > 23 || *minute > 59 || *second > 59) {
        return refused("'" + std::string(text) + "' has a time of day beyond 23:59:59");
    }
    return MomentReading{
        UtMoment{timekeeping::secondsOf({*year, *month, *day, *hour, *minute, *second})}, {}};
}

void appendUtMoment(std::string& text, UtMoment moment, bool withSeconds) {
    const timekeeping::CivilTime c = timekeeping::civilTimeOf(moment.seconds);
    assert(c.year >= L::firstYear && c.year <= L::lastYear);
    const std::size_t start = text.size();
    text += withSeconds ? "0000-00-00T00:00:00" : "0000-00-00T00:00";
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
    observation.minute =
        numeric::toSingle(c.minute + c.second / static_cast<double>(L::secondsPerMinute));
    return observation;
}

}  // namespace vantrill::moments
