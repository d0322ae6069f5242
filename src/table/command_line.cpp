#include "table/command_line.hpp"

#include <optional>

#include "table/time_step.hpp"

namespace vantrill::table {

namespace {

struct ValueOption {
    std::string_view name;
    std::optional<std::string_view> value;
};

std::optional<OutputFormat> formatNamed(std::string_view name) {
    if (name == "text") return OutputFormat::text;
    if (name == "csv") return OutputFormat::csv;
    if (name == "json") return OutputFormat::json;
    if (name == "svg") return OutputFormat::svg;
    return std::nullopt;
}

CommandLine refusal(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::refuse;
    line.problem = std::move(problem);
    return line;
}

bool takesValue(std::string_view name) {
    return name == "--from" || name == "--to" || name == "--step" || name == "--format";
}

bool isFlag(std::string_view name) {
    return name == "--elongations" || name == "--help" || name == "--version";
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            return CommandLine{CommandLine::Action::help, {}, {}};
        }
        if (argument == "--version") {
            return CommandLine{CommandLine::Action::version, {}, {}};
        }
    }
    std::optional<std::string_view> from;
    std::optional<std::string_view> to;
    std::optional<std::string_view> step;
    std::optional<std::string_view> format;
    bool elongations = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (isFlag(name)) {
            if (value) {
                return refusal(std::string(name) + " takes no value");
            }
            elongations = true;
            continue;
        }
        if (!takesValue(name)) {
            return refusal(name.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                                 : "unexpected argument '" + std::string(name) + "'");
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                return refusal(std::string(name) + " needs a value");
            }
            value = arguments[++i];
        }
        (name == "--from" ? from : name == "--to" ? to : name == "--step" ? step : format) = value;
    }
    if (!from) {
        return refusal("--from is missing: give the first moment, as --from 2025-01-16T00:00");
    }
    if (!to) {
        return refusal("--to is missing: give the last moment, as --to 2025-01-17T00:00");
    }
    CommandLine line;
    line.action = CommandLine::Action::run;
    TableRequest& request = line.request;
    request.elongations = elongations;
    const MomentReading first = readUtMoment(*from);
    if (!first.moment) {
        return refusal("--from: " + first.problem);
    }
    const MomentReading last = readUtMoment(*to);
    if (!last.moment) {
        return refusal("--to: " + last.problem);
    }
    request.from = *first.moment;
    request.to = *last.moment;
    if (request.to < request.from) {
        return refusal("--to " + std::string(*to) + " is before --from " + std::string(*from));
    }
    if (step) {
        const StepReading reading = readTimeStep(*step);
        if (!reading.seconds) {
            return refusal("--step: " + reading.problem);
        }
        request.stepSeconds = *reading.seconds;
    }
    if (format) {
        const auto named = formatNamed(*format);
        if (!named) {
            return refusal("--format: unknown format '" + std::string(*format) +
                           "' (text, csv, json or svg)");
        }
        request.format = *named;
    }
    if (request.elongations && request.format == OutputFormat::svg) {
        return refusal("--elongations lists in text, csv or json; the svg chart marks them anyway");
    }
    return line;
}

std::string usageText() {
    return R"(Usage: vantrill-table --from MOMENT --to MOMENT [--step STEP] [--format FORMAT]
       vantrill-table --from MOMENT --to MOMENT --elongations [--format FORMAT]

Prints what Vantrill's panel shows for each moment from --from to --to, one
line per moment, rounded as the panel rounds: each moon's position angle
(whole degrees), separation (whole arcseconds), distance from the limb in
Mars diameters (xDM) and magnitude; the sub-Earth longitude and latitude; the
north pole's position angle and distance from the limb; Mars' distance (AU).

Options:
  --from MOMENT    first moment in UT, as 2025-01-16T00:00 (seconds and a
                   trailing Z may be given: 2025-01-16T00:00:30Z)
  --to MOMENT      last moment in UT, not before --from
  --step STEP      time between the lines: a positive whole number and s, m,
                   h or d, as 30s, 10m, 2h or 1d (default 10m)
  --format FORMAT  text: aligned columns under a header (the default)
                   csv:  the same columns, then the unrounded values
                   json: an array of objects, one a line
                   svg:  a tracker chart of the moons east and west of Mars,
                         with the greatest elongations marked
  --elongations    list instead every greatest eastern and western
                   elongation of each moon, to the minute (text, csv or json)
  --help           print this help and exit
  --version        print the version and exit

Bad arguments get a one-line message and exit status 2.
)";
}

}  // namespace vantrill::table
