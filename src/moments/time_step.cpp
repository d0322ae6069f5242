/*
 * Turns a step such as 10m into seconds, or into a sentence saying why it cannot be one. The
 * checks go from the form of the text to its value, and a result carries either seconds or a
 * problem.
 */
#include "moments/time_step.hpp"

#include "moments/ut_moment.hpp"

namespace vantrill::moments {

namespace {

struct StepLimits {
    static constexpr std::size_t maximumDigits = 9;
};

std::optional<std::int64_t> secondsPerUnit(char unit) {
    switch (unit) {
    case 's': return 1;
    case 'm': return timekeeping::CivilLimits::secondsPerMinute;
    case 'h': return timekeeping::CivilLimits::secondsPerHour;
    case 'd': return timekeeping::CivilLimits::secondsPerDay;
    default: return std::nullopt;
    }
}

}  // namespace

StepReading readTimeStep(std::string_view text) {
    const std::string quoted = "'" + std::string(text) + "'";
    if (!text.empty() && text.front() == '-') {
        return {std::nullopt, quoted + " is negative: the step must be positive"};
    }
    const std::size_t digits = text.find_first_not_of("0123456789");
    // The npos test also catches an empty text, so back() is reached only when there is a last
    // character.
    if (digits == 0 || digits == std::string_view::npos || digits + 1 != text.size() ||
        !secondsPerUnit(text.back())) {
        return {std::nullopt, quoted + " is not a step such as 30s, 10m, 2h or 1d"};
    }
    // Nine digits keep the product in range: 999999999d is about 8.6e13 seconds, far inside 64
    // bits.
    if (digits > StepLimits::maximumDigits) {
        return {std::nullopt, quoted + " is too long a step"};
    }
    std::int64_t count = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        count = count * 10 + (text[i] - '0');
    }
    if (count == 0) {
        return {std::nullopt, quoted + " is zero: the step must be positive"};
    }
    return {count * *secondsPerUnit(text.back()), {}};
}

}  // namespace vantrill::moments
