/*
 * Answers, refuses or passes on the program's arguments. handleCommandLine looks at the first one:
 * a form of --model goes on to readModel, the help and version options print to out and return 0,
 * and the rest is refused with status 2. An empty optional means that the program is to run, and
 * the caller's ProgramOptions changes only once a model has been found. Nothing here ends the
 * process; the caller acts on the status.
 */
#include "command_line.hpp"

#include <string_view>

#include "precise/sky_model_names.hpp"

#ifndef VANTRILL_VERSION
#error "VANTRILL_VERSION must be defined by the build as the project version"
#endif

namespace vantrill::driver {

namespace {

constexpr std::string_view programName = "vantrill";
// The macro has to expand to a string literal, since it initialises a string_view at compile time.
constexpr std::string_view programVersion = VANTRILL_VERSION;

// Printed exactly as it stands, closing line break included. The model names are written out by
// hand here, while the refusals take theirs from precise::skyModelChoices, so a new model needs an
// edit here as well.
constexpr std::string_view usageText =
    R"(Usage: vantrill [--model classic|precise] | -h | --help | --version

Vantrill shows Mars and its moons Phobos and Deimos as they look in a
telescope at a chosen moment of Universal Time. After the usage agreement it
asks for the year, month, day, hour and minute of Universal Time (the values
offered are the computer's clock in Universal Time, whatever its time zone)
and for the eyepiece's field of view, then draws the view through an
inverting telescope, north at the bottom and east at the right, beside a
panel of figures.

Command keys, upper or lower case:
  a   animation on and off; when switched on it asks for the time increment
  d   clear the screen and redraw
  e   enter a new eyepiece field of view
  h   hold the picture until the next key
  p   preserve on and off: keep the moons' earlier positions as trails
  q   quit
  t   enter a new date and time
  x   enter a new magnification
Without animation the picture follows the computer's clock: the moment
shown steps on by two minutes whenever the clock has moved on by two.

Environment:
  VANTRILL_DISPLAY   "window" (the default) shows the screen in a window;
                     "script" runs without one: the keys are read from
                     standard input, and the text of the last screen is
                     written to standard output at the end
  VANTRILL_CLOCK     the clock's Universal Time at start, YYYY-MM-DDTHH:MM:SS
                     with an optional fraction of a second; the window's
                     clock runs on from it in real time, the script
                     display's only by the script's {wait S}
  VANTRILL_SNAP_DIR  the folder where the script's {snap NAME} writes
                     NAME.txt and NAME.png

Options:
  --model classic  the program's own model of Mars and its moons (the default)
  --model precise  the real sky: ERFA's Earth and Mars, the IAU rotation model
                   of Mars and Lainey's theory of Phobos and Deimos; the
                   window's title says so
  -h, --help       show this text and exit
  --version        show the version and exit
)";

void refuseArgument(std::string_view argument, std::ostream& err) {
    err << programName << ": unexpected argument '" << argument << "'; try '"
        << programName << " --help'\n";
}

// Reads --model NAME or --model=NAME at argv[1] into options; the status
// to end with when it is refused, none when the program is to run.
std::optional<int> readModel(int argc, const char* const* argv, std::ostream& err,
                             ProgramOptions& options) {
    const std::string_view argument = argv[1];
    std::optional<std::string_view> name;
    // Index of the first argument after the model's name: 2 for --model=precise, 3 for --model
    // precise.
    int next = 2;
    if (argument.starts_with("--model=")) {
        name = argument.substr(std::string_view("--model=").size());
    } else if (argc > 2) {
        // The next word is taken as the name whatever it looks like, so --model --help looks up a
        // model called --help.
        name = argv[2];
        next = 3;
    } else {
        err << programName << ": --model needs a value (" << precise::skyModelChoices << ")\n";
        return 2;
    }
    // Leftovers are refused before the name is looked up: --model=precise --version has argc 3 and
    // next 2, so --version is named; with --model foo bar the message is about bar, not foo.
    if (next < argc) {
        refuseArgument(argv[next], err);
        return 2;
    }
    const ephemeris::SkyModel* model = precise::skyModelNamed(*name);
    if (model == nullptr) {
        err << programName << ": --model: unknown model '" << *name << "' ("
            << precise::skyModelChoices << ")\n";
        return 2;
    }
    options.model = model;
    return std::nullopt;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, ProgramOptions& options) {
    // Also covers argc 0. Past this point argv[1] exists, which readModel relies on.
    if (argc <= 1) {
        return std::nullopt;
    }
    const std::string_view argument = argv[1];
    if (argument == "--model" || argument.starts_with("--model=")) {
        return readModel(argc, argv, err, options);
    }
    const bool help = argument == "--help" || argument == "-h";
    if (!help && argument != "--version") {
        refuseArgument(argument, err);
        return 2;
    }
    // An unknown first argument has been refused by now, so for --help foo the message names foo
    // and no usage text is printed.
    if (argc > 2) {
        refuseArgument(argv[2], err);
        return 2;
    }
    if (help) {
        out << usageText;
    } else {
        out << programName << ' ' << programVersion << '\n';
    }
    return 0;
}

}  // namespace vantrill::driver
