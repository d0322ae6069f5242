// Number reading and line entry on arbitrary bytes.
//
// The whole input is first read as a text by parseNumber (see
// checkNumberReading). Then it drives the console's line entry:
//   byte 0: bit 0 a text entry (else a number entry), bit 1 a number entry
//           that takes positive values only, bits 2..3 the prompt, bit 4 the
//           graphics mode;
//   bytes 1, 2: the row and column the entry starts at;
//   the rest: key events (keyEventOf), read by entries one after another
//   until they are used up.
// Each entry's outcome is compared with an independent model of the line:
// the keys since the entry began, split at Enter, must give refused lines
// and then the one line whose item the entry took.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "key_bytes.hpp"
#include "line_model.hpp"
#include "number_reading_check.hpp"
#include "queued_display.hpp"
#include "screen/console.hpp"
#include "screen/key_codes.hpp"

namespace vantrill::fuzzing {
namespace {

struct EntryFlags {
    static constexpr std::uint8_t text = 1;
    static constexpr std::uint8_t positiveOnly = 2;
    static constexpr int promptShift = 2;
    static constexpr std::uint8_t promptMask = 3;
    static constexpr std::uint8_t graphics = 16;
};

constexpr std::size_t headerBytes = 3;

constexpr std::array<std::string_view, 4> prompts = {
    "",
    "Hours",
    "What is the eyepiece field of view?  (default 40 deg)",
    "A prompt that fills the whole row up to its last column, so that the entry wraps",
};

bool isEnter(const screen::KeyEvent& event) {
    return event.kind == screen::KeyEvent::Kind::key &&
           event.key.character == screen::KeyCharacter::enter;
}

// Replays the events of one entry, from first to end, through the model.
// Every line ended before the last event must have been refused; when taken
// is given, the last event is the Enter of the line it took.
template <typename Verdict>
void replayEntry(const std::vector<screen::KeyEvent>& events, std::size_t first, std::size_t end,
                 bool tookALine, Verdict&& verdict) {
    LineModel model;
    for (std::size_t k = first; k < end; ++k) {
        const screen::KeyEvent& event = events[k];
        if (event.kind != screen::KeyEvent::Kind::key) continue;
        if (!isEnter(event)) {
            model.apply(event.key);
            continue;
        }
        const bool last = tookALine && k + 1 == end;
        verdict(model.line(), last);
        model.clear();
    }
}

void checkConsolePlace(const screen::Console& console) {
    require(console.row() >= 1 && console.row() <= screen::TextGridSize::rows, "cursor row 1..25");
    require(console.column() >= 1 && console.column() <= screen::TextGridSize::columns + 1,
            "cursor column 1..81");
}

void textEntries(screen::Console& console, QueuedDisplay& display, std::string_view prompt) {
    for (;;) {
        const std::size_t first = display.used();
        std::string text = "unchanged";
        bool took = false;
        try {
            console.readEntry(prompt, text);
            took = true;
        } catch (const screen::ProgramEnd&) {
        }
        replayEntry(display.events(), first, display.used(), took,
                    [&](const std::string& line, bool last) {
                        const auto item = expectedTextItem(line);
                        require(item.has_value() == last, "a text line is refused or taken as modelled");
                        if (last) require(*item == text, "the text taken is the modelled item");
                    });
        checkConsolePlace(console);
        if (!took) return;
        require(text.size() <= static_cast<std::size_t>(screen::ConsoleLimits::entryLength),
                "a text item is at most a line long");
    }
}

void numberEntries(screen::Console& console, QueuedDisplay& display, std::string_view prompt,
                   bool positiveOnly) {
    const auto accept = [](float value) { return value > 0; };
    for (;;) {
        const std::size_t first = display.used();
        float number = -1;
        bool took = false;
        try {
            if (positiveOnly) {
                console.readEntry(prompt, number, accept);
            } else {
                console.readEntry(prompt, number);
            }
            took = true;
        } catch (const screen::ProgramEnd&) {
        }
        replayEntry(display.events(), first, display.used(), took,
                    [&](const std::string& line, bool last) {
                        auto item = expectedNumberItem(line);
                        if (item && positiveOnly && !accept(*item)) item.reset();
                        require(item.has_value() == last, "a number line is refused or taken as modelled");
                        if (last) {
                            require(std::bit_cast<std::uint32_t>(*item) == std::bit_cast<std::uint32_t>(number),
                                    "the number taken is the modelled value");
                        }
                    });
        checkConsolePlace(console);
        if (!took) return;
        require(std::isfinite(number), "a number entry takes finite values only");
    }
}

}  // namespace
}  // namespace vantrill::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrill;
    using namespace vantrill::fuzzing;
    checkNumberReading(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size < headerBytes) return 0;

    const std::uint8_t flags = data[0];
    QueuedDisplay display(keyEventsOf(std::span(data + headerBytes, size - headerBytes)));
    screen::Console console(display);
    if (flags & EntryFlags::graphics) console.setGraphicsMode();
    console.locate(1 + data[1] % screen::TextGridSize::rows, 1 + data[2] % screen::TextGridSize::columns);
    const std::string_view prompt = prompts[(flags >> EntryFlags::promptShift) & EntryFlags::promptMask];
    if (flags & EntryFlags::text) {
        textEntries(console, display, prompt);
    } else {
        numberEntries(console, display, prompt, (flags & EntryFlags::positiveOnly) != 0);
    }
    return 0;
}
