/*
 * Plays a script in place of a keyboard and a clock. Key requests walk the steps in order,
 * returning keys, moving the clock and writing snapshots on the way. Snapshots and the final text
 * come from the copy that present keeps, so a screen must be presented before the request that
 * reaches its snap step.
 */
#include "screen/script_display.hpp"

#include <utility>

#include "screen/platform_failure.hpp"
#include "screen/snapshot_files.hpp"
#include "screen/text_snapshot.hpp"

namespace vantrill::screen {

ScriptDisplay::ScriptDisplay(Script script, LocalMoment clockStart,
                             std::filesystem::path snapDirectory, std::ostream& finishOutput)
    : script_(std::move(script)),
      clock_(clockStart),
      snapDirectory_(std::move(snapDirectory)),
      finishOutput_(finishOutput),
      shown_(std::make_unique<Screen>()) {}

void ScriptDisplay::present(const Screen& screen) {
    if (shownRevision_ == screen.revision) {
        return;
    }
    *shown_ = screen;
    shownRevision_ = screen.revision;
}

KeyEvent ScriptDisplay::readKey(KeyWait wait) {
    const bool polling = wait == KeyWait::poll;
    while (next_ < script_.size()) {
        const ScriptStep& step = script_[next_];
        if (const auto* key = std::get_if<KeyPress>(&step)) {
            ++next_;
            return KeyEvent{KeyEvent::Kind::key, *key};
        }
        if (const auto* pause = std::get_if<ScriptWait>(&step)) {
            clock_ += pause->duration;
            ++next_;
            // A poll gets one empty answer per wait step; a blocking request goes straight on to
            // the next step.
            if (polling) {
                return KeyEvent{};
            }
        } else if (const auto* idle = std::get_if<ScriptIdle>(&step)) {
            // With polls at 2, two polls find no key and the third moves on within the same call;
            // a blocking request ends the idle step at once.
            if (polling && idlePollsUsed_ < idle->polls) {
                ++idlePollsUsed_;
                return KeyEvent{};
            }
            idlePollsUsed_ = 0;
            ++next_;
        } else if (const auto* snap = std::get_if<ScriptSnap>(&step)) {
            try {
                writeSnapshotFiles(snapDirectory_, snap->name, *shown_);
            } catch (const SnapshotError& error) {
                failPlatform(error.what());
            }
            ++next_;
        }
    }
    // next_ stays at the end, so later requests get quit too.
    return KeyEvent{KeyEvent::Kind::quit, {}};
}

LocalDateTime ScriptDisplay::now() { return localDateTimeOf(clock_); }

void ScriptDisplay::finish() {
    finishOutput_ << textSnapshot(*shown_);
    finishOutput_.flush();
}

}  // namespace vantrill::screen
