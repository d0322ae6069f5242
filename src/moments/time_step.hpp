// The step between the moments of a table: a whole number and a unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrill::moments {

struct StepReading {
    std::optional<std::int64_t> seconds;  // positive
    std::string problem;
};

// Reads "30s", "10m", "2h" or "1d": a positive whole number of at most nine
// digits and one of the units s, m, h, d.
StepReading readTimeStep(std::string_view text);

}  // namespace vantrill::moments
