// The headless display: keys come from a script, the clock moves only when
// the script says so, and the screen is seen through snapshots and the text
// written at the end. It opens no window and needs no display server.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "screen/display.hpp"
#include "platform/clock_moment.hpp"
#include "script/script_parser.hpp"

namespace vantrill::script {

class ScriptDisplay final : public screen::Display {
public:
    // script: the checked steps; clockStart: the clock at start;
    // snapDirectory: where {snap} writes (unused by a script without snaps);
    // finishOutput: where finish() writes the last screen's text.
    ScriptDisplay(Script script, platform::ClockMoment clockStart, std::filesystem::path snapDirectory,
                  std::ostream& finishOutput);

    // Keeps a copy of the screen when its revision is new: the screen "as it
    // stands" for snapshots and for finish().
    void present(const screen::Screen& screen) override;

    // Goes on through the script from where the last request left it:
    // 1. a key step is handed out;
    // 2. a {snap} writes its files from the last screen presented and the
    //    request goes on;
    // 3. a {wait} moves the clock on; a poll then finds no key, a blocking
    //    read goes on;
    // 4. an {idle N} makes N polls find no key; a blocking read that reaches
    //    it drops what is left of it and goes on;
    // 5. at the script's end every request returns Kind::quit.
    // A snapshot that cannot be written ends the program through
    // failPlatform.
    screen::KeyEvent readKey(screen::KeyWait wait) override;

    // The clock: the start moment plus every {wait} passed so far.
    timekeeping::ClockReading now() override;

    // Writes the text of the last screen presented (textSnapshot) to the
    // finish output.
    void finish() override;

private:
    Script script_;
    std::size_t next_ = 0;        // the script step the next request starts at
    long long idlePollsUsed_ = 0;  // polls already answered by the {idle} at next_
    platform::ClockMoment clock_;
    std::filesystem::path snapDirectory_;
    std::ostream& finishOutput_;
    std::unique_ptr<screen::Screen> shown_;  // the last screen presented; blank text mode before any
    std::optional<std::uint64_t> shownRevision_;
};

}  // namespace vantrill::script
