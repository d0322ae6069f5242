/*
 * Plays a script as if it were a keyboard and a clock. readKey walks the steps from next_ and
 * returns at a key, at a poll that finds nothing, or at the end; waits move clock_, which now()
 * reports. Snapshots and finish() use the copy that present() made, so a change shows there only
 * after it has been presented.
 */
#include "script/script_display.hpp"

#include <utility>

#include "platform/platform_failure.hpp"
#include "script/snapshot_files.hpp"
#include "screen/text_snapshot.hpp"

namespace vantrill::script {

ScriptDisplay::ScriptDisplay(Script script, platform::ClockMoment clockStart,
                             std::filesystem::path snapDirectory, std::ostream& finishOutput)
    : script_(std::move(script)),
      clock_(clockStart),
      snapDirectory_(std::move(snapDirectory)),
      finishOutput_(finishOutput),
      shown_(std::make_unique<screen::Screen>()) {}

void ScriptDisplay::present(const screen::Screen& screen) {
    // An empty shownRevision_ equals no revision, so the first screen is copied whatever its
    // number.
    if (shownRevision_ == screen.revision) {
        return;
    }
    *shown_ = screen;
    shownRevision_ = screen.revision;
}

screen::KeyEvent ScriptDisplay::readKey(screen::KeyWait wait) {
    const bool polling = wait == screen::KeyWait::poll;
    while (next_ < script_.size()) {
        const ScriptStep step = script_[next_];
        if (const auto* key = std::get_if<screen::KeyPress>(&step)) {
            ++next_;
            return screen::KeyEvent{screen::KeyEvent::Kind::key, *key};
        }
        if (const auto* pause = std::get_if<ScriptWait>(&step)) {
            clock_ += pause->duration;
            ++next_;
            // The wait is already spent, so the next poll starts at the step after it.
            if (polling) {
                return screen::KeyEvent{};
            }
        } else if (const auto* idle = std::get_if<ScriptIdle>(&step)) {
            // With {idle 2} two polls return here; the third falls through, resets the count for
            // the next idle and goes on to the step after it.
            if (polling && idlePollsUsed_ < idle->polls) {
                ++idlePollsUsed_;
                return screen::KeyEvent{};
            }
            idlePollsUsed_ = 0;
            ++next_;
        } else if (const auto* snap = std::get_if<ScriptSnap>(&step)) {
            try {
                writeSnapshotFiles(snapDirectory_, snap->name, *shown_);
            } catch (const SnapshotError& error) {
                // SnapshotError is turned into the program's end here and does not reach the
                // caller of readKey.
                platform::failPlatform(error.what());
            }
            ++next_;
        }
    }
    // next_ stays at the end, so later requests come here too.
    return screen::KeyEvent{screen::KeyEvent::Kind::quit, {}};
}

timekeeping::ClockReading ScriptDisplay::now() { return platform::clockReadingOf(clock_); }

void ScriptDisplay::finish() {
    finishOutput_ << screen::textSnapshot(*shown_);
    finishOutput_.flush();
}

}  // namespace vantrill::script
