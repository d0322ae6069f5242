/*
 * Turns the program's arguments into a request to run, a call for help or the version, or a
 * refusal with a message. The arguments are first sorted into one slot per option, then the slots
 * are interpreted in a fixed order, the site before whatever depends on its zone, and last the
 * size of the result is checked. Each of these steps returns nothing on success or the text of the
 * problem, and the first problem ends the reading. Option values are views into the arguments or
 * into the joined site text, so both must outlive the interpretation. The help text is built here
 * too.
 */
#include "table/command_line.hpp"

#include <array>
#include <optional>

#include "moments/table_columns.hpp"
#include "moments/time_step.hpp"
#include "night/site_chart.hpp"
#include "night/finder_request.hpp"
#include "night/site_columns.hpp"
#include "site/moment_text.hpp"
#include "precise/sky_model_names.hpp"
#include "site/moment_text.hpp"
#include "table/tracker_chart.hpp"

namespace vantrill::table {

namespace {

// An optional value can be given only after "=", so the argument that follows is not taken for it:
// in "--elongations csv" the word "csv" is refused as an unexpected argument.
enum class Takes {
    nothing,        // a flag
    value,          // --name VALUE or --name=VALUE
    optionalValue,  // --name or --name=VALUE
};

// The options of a run, in the order in which they are read into the
// request once all arguments are in.
enum class Option {
    // An enumerator's value is the index of its slot in GivenOptions, whose size is that of
    // optionForms. A new option therefore needs an enumerator here and a row there, or its index
    // would run past the array.
    from, to, step, format, elongations, site, zone, night, minAltitude, sunBelow, all, model,
    nights, best, finder, orientation, mount, field, eyepiece, magnification
};

// The name is kept as typed, dashes included, because formNamed compares it with the part of the
// argument before any "=".
struct OptionForm {
    Option option;
    std::string_view name;
    Takes takes;
};

// The row order is free, since slots are found through the option field. The size must match the
// number of rows: missing rows would be filled with Option::from and an empty name.
constexpr std::array<OptionForm, 20> optionForms{{
    {Option::from, "--from", Takes::value},
    {Option::to, "--to", Takes::value},
    {Option::step, "--step", Takes::value},
    {Option::format, "--format", Takes::value},
    {Option::elongations, "--elongations", Takes::optionalValue},
    {Option::site, "--site", Takes::value},
    {Option::zone, "--zone", Takes::value},
    {Option::night, "--night", Takes::value},
    {Option::minAltitude, "--min-altitude", Takes::value},
    {Option::sunBelow, "--sun-below", Takes::value},
    {Option::all, "--all", Takes::nothing},
    {Option::model, "--model", Takes::value},
    {Option::nights, "--nights", Takes::value},
    {Option::best, "--best", Takes::value},
    {Option::finder, "--finder", Takes::value},
    {Option::orientation, "--orientation", Takes::value},
    {Option::mount, "--mount", Takes::value},
    {Option::field, "--field", Takes::value},
    {Option::eyepiece, "--eyepiece", Takes::value},
    {Option::magnification, "--magnification", Takes::value},
}};

// What the arguments gave for each option: nothing when it was not given.
struct GivenOption {
    // Given without a value means a flag or a bare optional value. For an option that takes a
    // value, readOptions sets value whenever it sets given, and later code relies on this when it
    // dereferences value after testing given alone.
    bool given = false;
    std::optional<std::string_view> value;
};
using GivenOptions = std::array<GivenOption, optionForms.size()>;

const GivenOption& givenOf(const GivenOptions& given, Option option) {
    return given[static_cast<std::size_t>(option)];
}

// Names must match in full and in case, so an abbreviation such as "--elong" is unknown. The
// pointer leads into the constant table and stays valid.
const OptionForm* formNamed(std::string_view name) {
    for (const OptionForm& form : optionForms) {
        if (form.name == name) {
            return &form;
        }
    }
    return nullptr;
}

// An unknown name gives nullopt, and the caller words the refusal with the choices it accepts.
std::optional<moments::OutputFormat> formatNamed(std::string_view name) {
    if (name == "text") return moments::OutputFormat::text;
    if (name == "csv") return moments::OutputFormat::csv;
    if (name == "json") return moments::OutputFormat::json;
    if (name == "svg") return moments::OutputFormat::svg;
    return std::nullopt;
}

std::optional<moments::ElongationKind> elongationKindNamed(std::string_view name) {
    if (name == "separation") return moments::ElongationKind::separation;
    if (name == "east-west") return moments::ElongationKind::eastWest;
    return std::nullopt;
}

// Builds a fresh CommandLine, so nothing of a half-filled request reaches the caller along with
// the problem.
CommandLine refusal(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::refuse;
    line.problem = std::move(problem);
    return line;
}

// 105190561 as "105,190,561".
std::string withThousands(std::int64_t count) {
    std::string digits = std::to_string(count);
    // Commas go in from the right, so the positions still to come do not shift: for 105190561 at
    // 6, then at 3. The index is signed because a number of one or two digits starts below zero.
    // The count must not be negative, as a minus sign would be taken for a digit.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// The shortest step of one unit that is at least `seconds` long.
std::string stepOfAtLeast(std::int64_t seconds) {
    constexpr std::array<std::pair<std::int64_t, char>, 4> units{{
        {1, 's'},
        {timekeeping::CivilLimits::secondsPerMinute, 'm'},
        {timekeeping::CivilLimits::secondsPerHour, 'h'},
        {timekeeping::CivilLimits::secondsPerDay, 'd'},
    }};
    // Moves to the next larger unit while the length exceeds 59 of the present one, then rounds up
    // so that the step is never too short. For 90 seconds: 90 > 59 moves on to minutes, 90 > 3540
    // fails, and (90 + 59) / 60 = 2 gives "2m". Days are the last unit and may grow to any number.
    std::size_t unit = 0;
    while (unit + 1 < units.size() && seconds > 59 * units[unit].first) {
        ++unit;
    }
    const std::int64_t size = units[unit].first;
    return std::to_string((seconds + size - 1) / size) + units[unit].second;
}

// Sorts the arguments into the options they give, refusing unknown ones,
// missing or unwanted values and an option given twice. The site's value
// with the bare arguments after it is kept in joinedSite.
std::optional<std::string> readOptions(std::span<const std::string_view> arguments,
                                       GivenOptions& given, std::string& joinedSite) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        // Only the first "=" splits, so a value may hold others. "--step=" gives an empty value,
        // which still counts as given. The value is cut out before name is shortened, because both
        // are views of the same argument.
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const OptionForm* form = formNamed(name);
        if (form == nullptr) {
            // Bare words reach this point only when no --site stands before them to absorb them;
            // they get a wording of their own.
            return name.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                         : "unexpected argument '" + std::string(name) + "'";
        }
        GivenOption& slot = given[static_cast<std::size_t>(form->option)];
        // Tested before any value is taken. For --site this also means that joinedSite is written
        // once at most, so the view kept of it stays valid.
        if (slot.given) {
            return std::string(name) + " is given twice: give each option once";
        }
        if (form->takes == Takes::nothing && value) {
            return std::string(name) + " takes no value";
        }
        if (form->takes == Takes::value && !value) {
            if (i + 1 == arguments.size()) {
                return std::string(name) + " needs a value";
            }
            // The next argument is taken whatever it looks like, so that a negative number works
            // as in "--sun-below -12". The same rule makes "--from --to" read "--to" as the value
            // of --from.
            value = arguments[++i];
        }
        if (form->option == Option::site) {
            // A site typed with spaces and no quotes, "--site 52.52, 13.405 34m",
            // comes as several arguments: the table takes no bare argument,
            // so those that follow belong to the site.
            std::string& joined = joinedSite;
            joined = std::string(*value);
            // Only a double dash or "-h" ends the site, not a single dash: in "--site 40.7 -74.0"
            // the western longitude must be joined, giving "40.7 -74.0".
            while (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--") &&
                   arguments[i + 1] != "-h") {
                joined += ' ';
                joined += arguments[++i];
            }
            // From here the slot refers to the caller's string, which must neither change nor go
            // away while the slots are read.
            value = joined;
        }
        slot = GivenOption{true, value};
    }
    return std::nullopt;
}

// The site options of the arguments into request.site.
std::optional<std::string> readSiteOptions(const GivenOptions& given, const night::SiteContext& context,
                                           TableRequest& request) {
    night::SiteOptionTexts texts;
    // An option that was not given and one given without a value both come out as nullopt.
    const auto valueOf = [&given](Option option) {
        const GivenOption& slot = givenOf(given, option);
        return slot.given ? slot.value : std::nullopt;
    };
    texts.site = valueOf(Option::site);
    texts.zone = valueOf(Option::zone);
    texts.night = valueOf(Option::night);
    // The finder chart at the night's best moment: of --night's night, or
    // of tonight.
    const bool finderAtBest = valueOf(Option::finder) == std::optional<std::string_view>("best");
    // An explicit --night keeps its own date. Without a site the night stays unset, which leaves
    // the missing site to readFinder, whose message speaks of --finder.
    if (finderAtBest && !texts.night && texts.site) {
        texts.night = "tonight";
    }
    texts.minAltitude = valueOf(Option::minAltitude);
    texts.sunBelow = valueOf(Option::sunBelow);
    texts.nights = valueOf(Option::nights);
    texts.best = valueOf(Option::best);
    // A flag has no value to pass on, so its presence is passed instead.
    texts.all = givenOf(given, Option::all).given;
    night::SiteRequestReading reading = night::readSiteRequest(texts, context);
    if (!reading.request) {
        return reading.problem;
    }
    // readFinder and readRange both read request.site, so this has to be filled before either
    // runs.
    request.site = std::move(*reading.request);
    return std::nullopt;
}

// The range of a night plan, or of --from and --to read in the zone (UT
// without a site or a zone).
std::optional<std::string> readRange(const GivenOptions& given, const night::SiteContext& context,
                                         TableRequest& request) {
    const GivenOption& from = givenOf(given, Option::from);
    const GivenOption& to = givenOf(given, Option::to);
    // The calendar is tested before the single night, and both before a plain range. Options that
    // would contradict a planned range are refused rather than ignored, so that no one takes the
    // result for what they asked.
    if (request.site.nightsFrom) {
        if (from.given || to.given || givenOf(given, Option::elongations).given ||
            givenOf(given, Option::step).given) {
            return "--nights plans each night itself; leave out --from, --to, --elongations and --step";
        }
        // The range runs from the start of the first night's search span to the end of the last
        // night's. nightsTo is dereferenced untested: it has to be set whenever nightsFrom is.
        request.from = moments::UtMoment{static_cast<std::int64_t>(
            night::nightSearchSpanOf(request.site, *request.site.nightsFrom).from)};
        request.to = moments::UtMoment{static_cast<std::int64_t>(
            night::nightSearchSpanOf(request.site, *request.site.nightsTo).to)};
        return std::nullopt;
    }
    if (request.site.night) {
        if (from.given || to.given) {
            return "--night plans the night from sunset to sunrise itself; leave out --from and --to";
        }
        if (givenOf(given, Option::elongations).given || givenOf(given, Option::step).given) {
            return "--night lists the night's elongations itself; leave out --elongations and --step";
        }
        // The request covers the whole span in which the night is searched, which is wider than
        // the time from sunset to sunrise that the plan is about.
        const site::Span noonToNoon = night::nightSearchSpan(request.site);
        request.from = moments::UtMoment{static_cast<std::int64_t>(noonToNoon.from)};
        request.to = moments::UtMoment{static_cast<std::int64_t>(noonToNoon.to)};
        return std::nullopt;
    }
    // A missing --from or --to is passed on as nullopt instead of being refused here, because a
    // date alone as --from may stand for a whole day without --to.
    const night::RangeReading range = night::readRange(from.given ? from.value : std::nullopt,
                                         to.given ? to.value : std::nullopt, request.site,
                                         context.nowSeconds);
    if (!range.range) {
        return range.problem;
    }
    request.from = moments::UtMoment{static_cast<std::int64_t>(range.range->from)};
    request.to = moments::UtMoment{static_cast<std::int64_t>(range.range->to)};
    return std::nullopt;
}

// --model into the request.
std::optional<std::string> readModel(const GivenOptions& given, TableRequest& request) {
    // Without --model the request's model is left untouched. The value can be dereferenced because
    // --model always takes one.
    if (const GivenOption& model = givenOf(given, Option::model); model.given) {
        request.model = precise::skyModelNamed(*model.value);
        if (request.model == nullptr) {
            return "--model: unknown model '" + std::string(*model.value) + "' (" +
                   std::string(precise::skyModelChoices) + ")";
        }
    }
    return std::nullopt;
}

// The finder chart's options into request.finder (the site read).
std::optional<std::string> readFinder(const GivenOptions& given, const night::SiteContext& context,
                                      TableRequest& request) {
    const auto valueOf = [&given](Option option) {
        const GivenOption& slot = givenOf(given, option);
        return slot.given ? slot.value : std::nullopt;
    };
    // The texts must stand in the order in which FinderOptionTexts declares its members, since
    // they are matched by position.
    night::FinderOptionTexts texts{valueOf(Option::finder), valueOf(Option::orientation),
                                   valueOf(Option::mount),  valueOf(Option::field),
                                   valueOf(Option::eyepiece), valueOf(Option::magnification)};
    // Stands before the reading of the moment, which dereferences the site's zone.
    if (texts.finder && !request.site.site) {
        return std::string("--finder needs --site LAT,LON[,HEIGHT]");
    }
    // Handed to readFinderOptions so that the finder's moment is read in the site's zone and
    // against the same "now" as the other options. On failure it returns nullopt and puts the
    // reason into problem.
    const auto readMoment = [&](std::string_view text, std::string& problem) -> std::optional<std::int64_t> {
        const site::MomentTextReading reading = site::readMomentText(text, *request.site.zone, context.nowSeconds);
        // A text that names a whole day is readable but has no single moment to draw, so it is
        // refused with examples of what would do.
        if (!reading.read || reading.read->dayEnd) {
            problem = reading.read ? "'" + std::string(text) +
                                         "' is a day, not a moment: give a local time, as 2025-01-16T23:18, "
                                         "or a time with Z or an offset"
                                   : reading.problem;
            return std::nullopt;
        }
        return reading.read->moment;
    };
    night::FinderReading reading = night::readFinderOptions(texts, readMoment);
    // No request and no problem means that no finder was asked for: request.finder stays empty and
    // readRequest goes on to the range and the table options. Only a problem text is a refusal.
    if (!reading.request) {
        return reading.problem.empty() ? std::nullopt : std::optional<std::string>(reading.problem);
    }
    if (request.site.nightsFrom) {
        return std::string("--finder draws one moment and --nights a calendar; give one");
    }
    // Checked here because readRequest skips readRange and the step and elongation options once a
    // finder is set; without this loop they would be dropped in silence.
    for (const Option option : {Option::from, Option::to, Option::elongations, Option::step}) {
        if (givenOf(given, option).given) {
            return std::string("--finder draws one moment; leave out --from, --to, --elongations and --step");
        }
    }
    // Any other value gets this message, a misspelt format included, since formatNamed is not
    // consulted for a finder.
    if (const GivenOption& format = givenOf(given, Option::format); format.given && *format.value != "svg") {
        return std::string("--finder draws an svg chart; leave out --format or give --format svg");
    }
    // A given moment becomes a range of zero length. Without one, from and to are left as they
    // were.
    if (reading.request->moment) {
        request.from = request.to = moments::UtMoment{*reading.request->moment};
    }
    request.format = moments::OutputFormat::svg;
    request.finder = reading.request;
    return std::nullopt;
}

// Reads the given options into the request, in the order of Option.
std::optional<std::string> readRequest(const GivenOptions& given, const night::SiteContext& context,
                                       TableRequest& request) {
    // The order matters: the site gives the zone in which the finder's moment and the range are
    // read, and the format must be known before --elongations and --step, whose meaning depends on
    // it.
    if (auto problem = readSiteOptions(given, context, request)) {
        return problem;
    }
    if (auto problem = readFinder(given, context, request)) {
        return problem;
    }
    // readFinder has already set the format and refused the range options, so only the model is
    // left to read.
    if (request.finder) {
        return readModel(given, request);
    }
    if (auto problem = readRange(given, context, request)) {
        return problem;
    }
    // Tested after readRange, so that with --night or --nights the message about that plan comes
    // first if other options clash with it too.
    if (request.site.all && !givenOf(given, Option::elongations).given) {
        return "--all lists every elongation, in the dark window or not; it goes with --elongations";
    }
    if (const GivenOption& format = givenOf(given, Option::format); format.given) {
        const auto named = formatNamed(*format.value);
        if (!named) {
            return "--format: unknown format '" + std::string(*format.value) +
                   "' (text, csv, json or svg)";
        }
        request.format = *named;
    }
    if (const GivenOption& elongations = givenOf(given, Option::elongations); elongations.given) {
        // A bare --elongations means "separation". That name is known, so the refusal below is
        // reached only with a value present and may dereference it.
        const auto kind = elongationKindNamed(elongations.value.value_or("separation"));
        if (!kind) {
            return "--elongations: unknown kind '" + std::string(*elongations.value) +
                   "' (separation or east-west)";
        }
        // With svg the kind only chooses which elongations the chart marks. The output stays a
        // chart, so the flag that asks for a list remains false and sizeProblem applies the
        // chart's limits.
        request.elongations = request.format != moments::OutputFormat::svg;
        request.elongationKind = *kind;
    }
    if (const GivenOption& step = givenOf(given, Option::step); step.given) {
        // Two refusals with different reasons: a list of elongations has no step, and a chart has
        // its own sampling. With svg and --elongations together the chart's reason is the one
        // given.
        if (givenOf(given, Option::elongations).given && request.format != moments::OutputFormat::svg) {
            return "--step does not apply to --elongations, which finds every minute itself; "
                   "leave out --step";
        }
        if (request.format == moments::OutputFormat::svg) {
            return "--step does not apply to the svg chart, which samples the moons every " +
                   std::to_string(chartSampleSeconds / timekeeping::CivilLimits::secondsPerMinute) +
                   " minutes itself; leave out --step";
        }
        // Reached only for a table of rows. Without --step the request keeps the default of its
        // stepSeconds.
        const moments::StepReading reading = moments::readTimeStep(*step.value);
        if (!reading.seconds) {
            return "--step: " + reading.problem;
        }
        request.stepSeconds = *reading.seconds;
    }
    return readModel(given, request);
}

// Refuses a table or a chart too large to be meant, saying how to ask for
// less; the elongations of any range are few.
std::optional<std::string> sizeProblem(const TableRequest& request) {
    constexpr std::int64_t limit = RequestLimits::maximumRows;
    // These requests have to leave before the svg checks below: a calendar drawn as svg may span
    // more days than the site chart allows and would otherwise be refused for that.
    if (request.site.night || request.site.nightsFrom || request.finder) {
        return std::nullopt;
    }
    const std::int64_t span = request.to.seconds - request.from.seconds;
    if (request.format == moments::OutputFormat::svg && request.site.site) {
        constexpr std::int64_t day = timekeeping::CivilLimits::secondsPerDay;
        constexpr std::int64_t mostDays = night::SiteChartLimits::mostDays;
        // The days in the message are rounded up, so a range one second over the limit is reported
        // as one day more than the limit, not as the limit itself.
        if (span > mostDays * day) {
            return "the site chart draws a panel for each local day, at most " + std::to_string(mostDays) +
                   ", and this range covers " + withThousands((span + day - 1) / day) +
                   " days; ask for a range of at most " + std::to_string(mostDays) + " days";
        }
        return std::nullopt;
    }
    if (request.format == moments::OutputFormat::svg) {
        const std::int64_t points = chartPointCount(request.from, request.to);
        if (points > limit) {
            // The largest whole number of days to suggest, rounded down. The limit is halved
            // because two moons are drawn. With the help text's figures, 10,000,000 and a sample
            // every 2 minutes, that is 5,000,000 x 120 / 86,400 = 6,944 days.
            const std::int64_t days =
                limit / 2 * chartSampleSeconds / timekeeping::CivilLimits::secondsPerDay;
            return "the chart of this range would have " + withThousands(points) +
                   " points, more than the " + withThousands(limit) +
                   " a chart may have; ask for a range of at most " + std::to_string(days) +
                   " days";
        }
        return std::nullopt;
    }
    if (request.elongations) {
        return std::nullopt;
    }
    // Only the table of rows is left here, the one output whose size depends on the step.
    const std::int64_t rows = rowCount(request);
    if (rows > limit) {
        // n rows have n - 1 steps between them, so the step needed is the span divided by limit -
        // 1, rounded up. With a limit of 11 and a span of 100 seconds, (100 + 9) / 10 = 10, and 0,
        // 10, ... 100 are just 11 rows. stepOfAtLeast may round up further to a whole unit.
        return "this range and step would give " + withThousands(rows) +
               " rows, more than the " + withThousands(limit) +
               " a table may have; ask for a shorter range or a longer step (--step " +
               stepOfAtLeast((span + limit - 2) / (limit - 1)) + " or more for this range)";
    }
    return std::nullopt;
}

// "name TEXT" with the text starting at a fixed column.
std::string helpLine(std::string_view name, std::string_view meaning) {
    constexpr std::size_t meaningColumn = 38;
    std::string line = "  " + std::string(name);
    // The two leading spaces count towards the column: a name of four letters makes 6 characters
    // and gets 32 spaces. A name that reaches the column or passes it still gets one space, so the
    // two texts never run together.
    line.append(line.size() < meaningColumn ? meaningColumn - line.size() : 1, ' ');
    return line + std::string(meaning) + '\n';
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments,
                            const night::SiteContext& context) {
    // Looks through the arguments before anything is checked, so help and version answer even
    // beside bad arguments, or where the word stands as another option's value. If both are
    // present, the earlier one wins.
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            return CommandLine{CommandLine::Action::help, {}, {}};
        }
        if (argument == "--version") {
            return CommandLine{CommandLine::Action::version, {}, {}};
        }
    }
    // Both must live until readRequest returns, as the slots hold views and not copies.
    GivenOptions given;
    std::string joinedSite;  // the site's arguments, joined: given holds a view of it
    if (auto problem = readOptions(arguments, given, joinedSite)) {
        return refusal(std::move(*problem));
    }
    // The request is filled in place; if a later step finds a problem, this line is dropped with
    // whatever was read so far.
    CommandLine line;
    line.action = CommandLine::Action::run;
    if (auto problem = readRequest(given, context, line.request)) {
        return refusal(std::move(*problem));
    }
    // Comes last because it needs the final range, step and format.
    if (auto problem = sizeProblem(line.request)) {
        return refusal(std::move(*problem));
    }
    return line;
}

// The options are described by hand and have to be kept in step with optionForms and the limits
// named in them, while the lists of columns are generated from the column tables, so a column
// added there appears in the help by itself.
std::string usageText() {
    std::string text = R"(Usage: vantrill-table --from MOMENT --to MOMENT [--step STEP] [--format text|csv|json]
       vantrill-table --from MOMENT --to MOMENT --elongations[=KIND] [--format text|csv|json]
       vantrill-table --from MOMENT --to MOMENT --format svg [--elongations=KIND] > chart.svg
       vantrill-table --site LAT,LON[,HEIGHT] [--zone ZONE] --night DATE|tonight [--format FORMAT]
       vantrill-table --site LAT,LON[,HEIGHT] --nights FROM..TO [--best N] [--format FORMAT]
       vantrill-table --site LAT,LON[,HEIGHT] --finder MOMENT|best [--orientation O] [--mount M]
                      [--field ARCMIN | --eyepiece DEG --magnification X] > finder.svg

Prints what Vantrill's panel shows for each moment from --from to --to, one
line per moment, rounded as the panel rounds: each moon's position angle
(whole degrees), separation from the centre of Mars (whole arcseconds),
distance from the limb in Mars diameters (xDM: 0 on the limb, -0.5 at the
centre) and magnitude; the sub-Earth longitude and latitude; the north
pole's position angle and distance from the limb; Mars' distance (AU).

Options:
  --from MOMENT    first moment in UT, as 2025-01-16T00:00 (seconds and a
                   trailing Z may be given: 2025-01-16T00:00:30Z)
  --to MOMENT      last moment in UT, not before --from
  --step STEP      time between the lines: a positive whole number and s, m,
                   h or d, as 30s, 10m, 2h or 1d (default 10m); at most
                   10,000,000 lines
  --format FORMAT  text: aligned columns under a header (the default)
                   csv:  the columns below, with their units in their names
                   json: the same, an array of objects, one a line
                   svg:  a tracker chart: each moon's offset from the centre
                         of Mars in Mars diameters (not xDM) against time,
                         sampled every 2 minutes whatever the range, one
                         column up to two days, one panel a day beyond
  --elongations[=KIND]
                   list instead each moon's greatest eastern and western
                   elongations, to the minute, over any range; with svg,
                   choose the ones the chart marks. KIND is
                   separation: the separation from the centre of Mars is
                     greatest (a local maximum; the default)
                   east-west: the moon stands farthest east or west of the
                     centre, along the sky's east-west line (minutes
                     earlier or later when the apparent orbit is tilted)
  --site LAT,LON[,HEIGHT]
                   the observer's site: degrees north and east, metres, as
                   52.52,13.405,34 or "52.52N 13.405E 34m" or
                   "52°31'N, 13°24'E" (signs or N/S/E/W, degrees-minutes-
                   seconds with ° ' " or d m s, commas or spaces). The
                   rows gain the local time, Mars' altitude and azimuth and
                   the Sun's altitude; --elongations keeps only those in the
                   dark window (Mars high, the Sun low); svg draws the night
                   chart in local time, the night shaded, Mars' altitude
                   beside it
  --zone ZONE      the zone of local times: a name from the system's time
                   zone database (Europe/Berlin, in any case) or an offset
                   (+05:30); default the system's zone, named on standard
                   error when it is over 3 hours from the site's mean solar
                   time (every local time then carries its offset). With
                   --site or --zone, a
                   MOMENT without an offset is local, and now, a date alone
                   (that whole day; --to may then be left out) and offsets
                   (2025-01-16T21:30+01:00) are read; without them a bare
                   MOMENT stays UT
  --night DATE     with --site: the plan of the night from sunset on DATE
                   (YYYY-MM-DD, the evening's at the site; today, tonight
                   or tomorrow) to the next sunrise, within the site's noon
                   to noon by its longitude: its events, the dark window,
                   each greatest elongation in it and the best moment for
                   each moon, or why there is none (text, csv or json, times
                   to the second; svg: the night chart); no --from, --to or
                   --step
  --nights FROM..TO
                   with --site: a season calendar, a line for each night
                   from FROM to TO (dates as --night takes them, at most
                   1000): the dark window's length, Mars' highest altitude
                   in it with its diameter and magnitude, each moon's best
                   moment and its score (text, csv, json; svg: a calendar
                   of the dark windows)
  --best N         with --nights: the N best nights, ranked by the sum of
                   both moons' best-moment scores (limb distance x sin
                   Mars' altitude, arcseconds); svg marks them
  --finder MOMENT|best
                   with --site: an svg of the eyepiece's field at MOMENT
                   (read as --from is with a site) or at the best moment of
                   --night's night (else tonight's): Mars' disc with its
                   phase and pole, the glare zone, both moons labelled with
                   position angle, separation and magnitude, north and east
  --orientation O  inverted (north down, east right: a Newtonian or a
                   straight-through refractor; the default), diagonal (the
                   mirror image of a star diagonal: north up, east right)
                   or erect (north up, east left: binoculars)
  --mount M        equatorial (the default) or altaz: the field turned by
                   the parallactic angle, so that the vertical stays
                   vertical, the zenith up (down when inverted)
  --field ARCMIN   the field's diameter on the sky (default 2), or
  --eyepiece DEG --magnification X
                   the eyepiece's apparent field and the magnification:
                   the field is DEG x 60 / X arcminutes
  --min-altitude DEG
                   the dark window's lowest altitude of Mars (default 20)
  --sun-below DEG  the dark window's highest altitude of the Sun, -18 to 0
                   (default -12, the end of nautical twilight)
  --all            with --site and --elongations: every elongation, in the
                   dark window or not
  --model MODEL    the sky the figures come from. classic: the model of
                   Vantrill's panel (the default, except for --night,
                   --nights and --finder); precise: the real sky, from
                   ERFA's Earth and Mars, the IAU rotation model of Mars
                   and Lainey's theory of Phobos and Deimos (the default of
                   --night, --nights and --finder). Outputs of the precise model say so: a
                   "model" column in the rows and elongations, a line of
                   the night plan, the chart's title
  --help           print this help and exit
  --version        print the version and exit

Each option may be given once. Bad arguments get a one-line message and exit
status 2; output that cannot be written, a message and exit status 1. On a
terminal (standard error one, standard output not), a long run shows its
progress on one line of standard error, erased at the end.

Units in the csv and json names: _deg degrees, _rad radians, _arcsec
arcseconds, _au astronomical units, _diam Mars diameters, _mag magnitudes.
Panel figures come rounded as the panel shows them; "unrounded" and
"record_" values as the computation holds them (single precision).

Columns of the rows:
)";
    // The row columns come from three tables, followed by the model column, which stands in a
    // constant of its own.
    for (const moments::TableColumn& column : moments::rowColumns) {
        text += helpLine(column.name, column.meaning);
    }
    for (const moments::TableColumn& column : night::discColumns) {
        text += helpLine(column.name, column.meaning);
    }
    for (const moments::TableColumn& column : night::siteColumns) {
        text += helpLine(column.name, column.meaning);
    }
    text += helpLine(night::modelColumn.name, night::modelColumn.meaning);
    // The second list opens with its own heading; the heading of the first is the last line of the
    // text above.
    text += "\nColumns of the elongations:\n";
    for (const moments::TableColumn& column : moments::elongationColumns) {
        text += helpLine(column.name, column.meaning);
    }
    for (const moments::TableColumn& column : night::siteElongationColumns) {
        text += helpLine(column.name, column.meaning);
    }
    // The model column is added again because it can appear in the elongations as well as in the
    // rows.
    text += helpLine(night::modelColumn.name, night::modelColumn.meaning);
    return text;
}

}  // namespace vantrill::table
