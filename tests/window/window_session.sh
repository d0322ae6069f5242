#!/usr/bin/env bash
# The window display as a person uses it, on a virtual X server (Xvfb): the
# keys are typed with xdotool, the window is read back with xwd and compared
# pixel for pixel with snapshots that the script display takes of the same
# session.
#
#   person      the usage agreement, its key, the five entries typed one by
#               one (2003, 8, 27, 12, 40) and the eyepiece's Enter, each
#               screen waited for; the window resized to a wide and to a tall
#               shape (black bars at the sides, then above and below), to
#               odd sizes (1211 x 917, 1333 x 1000), and below its smallest
#               size (it comes back to 640 x 480); F11 with no window manager covers the screen with
#               the window and F11 brings it back; resized to 32767 x 32767
#               it comes back to 8192 x 8192 and draws on; every time the
#               colour at the centre of every emulated pixel is that pixel's;
#               q ends the program with status 0
#   type-ahead  the whole sequence and an e typed at once as soon as the
#               window appears, a millisecond apart: faster than the program
#               shows the screens they change (each frame waits for its
#               slot), so keys wait while it draws. None is lost: the
#               eyepiece question appears after the first drawing; closing
#               the window while that entry waits for a key ends the program
#               with status 0
#   close       closing the window in the telescope view, where the program
#               follows the clock, ends it with status 0
#
# Closing is the window manager's close request (WM_DELETE_WINDOW), which is
# what a click on the close button sends.
#
# The clock is set, so the values the entries offer do not depend on when the
# test runs. The window's clock runs on from that moment; the panel shows the
# moment entered, and clock following would step the picture only when the
# clock's minute has moved on by two, two minutes after the start: longer
# than the test may run.
#
#   window_session.sh VANTRILL WINDOW_CAPTURE_COMPARE WINDOW_CLOSE_REQUEST
#
# Exit status 77 (skipped) when Xvfb, xdotool or xwd is missing.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: window_session.sh VANTRILL WINDOW_CAPTURE_COMPARE WINDOW_CLOSE_REQUEST" >&2
    exit 2
fi
program=$1
compare=$2
close_request=$3

for tool in Xvfb xdotool xwd xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window_session: $tool is not installed; skipped"
        exit 77
    fi
done

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_server.sh
. "$here/x_server.sh"
clock=2003-08-27T12:40:00
server_wait=10    # seconds for Xvfb to take connections
window_wait=30    # seconds for the window to appear
picture_wait=30   # seconds for a screen to appear in the window
exit_wait=20      # seconds for the program to end

# Libraries that SDL loads (the X client libraries, Mesa) keep allocations
# for the life of the process; the suppressions name only those.
# SDL keeps libdbus's connection for the life of the process (it shuts
# D-Bus down only when asked to, as other libraries may still use it), so a
# build with LeakSanitizer would report it at exit; the suppression names
# that library alone.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"

begin_session

fail() {
    echo "window_session: FAILED: $*" >&2
    for log in "$work"/*.err; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    exit 1
}

# Seconds since the epoch, with a fraction, for deadlines.
now() { date +%s.%N; }
before() { awk -v now="$(now)" -v deadline="$1" 'BEGIN { exit !(now < deadline) }'; }
deadline_in() { awk -v now="$(now)" -v span="$1" 'BEGIN { printf "%.3f", now + span }'; }

# The screen is larger than every window the person asks for, as xwd reads
# only what lies on the screen.
screen_size=1400x1050

start_server() {
    start_xvfb "$work" "$server_wait" "$screen_size" || fail "$xvfb_problem"
    echo "window_session: Xvfb on $DISPLAY"
}

# The script display's snapshots of the same session: the usage agreement,
# the entries filled in, the first drawing and the eyepiece question that e
# opens.
take_snapshots() {
    mkdir "$work/snaps"
    printf '%s' '{snap agreement}{enter}2003{enter}8{enter}27{enter}12{enter}40{enter}{snap entries}{enter}{snap view}e{snap eyepiece}' |
        VANTRILL_DISPLAY=script VANTRILL_CLOCK=$clock VANTRILL_SNAP_DIR="$work/snaps" \
            "$program" >/dev/null 2>"$work/script.err" || fail "the script display's session"
}

# Starts the program in a window; sets program_pid and window.
start_program() {
    local name=$1
    start_window "$work" "$name" "$window_wait" "$clock" "$program" || fail "$name: $window_problem"
}

# Waits until the window shows the snapshot.
wait_for_screen() {
    local name=$1 snap=$2 deadline
    deadline=$(deadline_in "$picture_wait")
    until xwd -silent -id "$window" -out "$work/window.xwd" &&
        "$compare" "$work/window.xwd" "$work/snaps/$snap.png" >"$work/compare.log" 2>&1; do
        kill -0 "$program_pid" 2>/dev/null || fail "$name: the program ended before showing $snap"
        if ! before "$deadline"; then
            cat "$work/compare.log" >&2
            fail "$name: the window did not show $snap within $picture_wait s"
        fi
        sleep 0.2
    done
    echo "window_session: $name: the window shows $snap ($(head -n 1 "$work/compare.log"))"
}

# Resizes the window and waits for the picture drawn at the size it ends
# at: the one asked for, or the one given third. The window goes to the
# screen's corner first, as xwd reads only what lies on the screen.
resize_to() {
    local width=$1 height=$2 ends_at=${3:-$1x$2}
    xdotool windowmove "$window" 0 0
    xdotool windowsize "$window" "$width" "$height"
    wait_for_size "$ends_at"
}

# Waits until the window has the size and shows the view at it.
wait_for_size() {
    local size=$1
    wait_for_size_only "$size"
    wait_for_screen "person" view
    grep -q "^window ${size}," "$work/compare.log" ||
        fail "person: the window is not ${size}: $(head -n 1 "$work/compare.log")"
}

# Waits until the window has the size, the program still running.
wait_for_size_only() {
    local size=$1 deadline
    deadline=$(deadline_in "$picture_wait")
    until [ "$(window_size "$window")" = "$size" ]; do
        kill -0 "$program_pid" 2>/dev/null || fail "person: the program ended waiting for $size"
        before "$deadline" || fail "person: the window is $(window_size "$window"), not $size"
        sleep 0.1
    done
}

# Waits for the program to end and checks its exit status.
expect_exit() {
    local name=$1
    wait_for_exit "$exit_wait" || fail "$name: $program_problem"
    echo "window_session: $name: the program ended with status 0"
}

person() {
    start_program person
    wait_for_screen person agreement
    xdotool key Return
    for value in 2003 8 27 12 40; do
        xdotool type "$value"
        xdotool key Return
    done
    wait_for_screen person entries
    xdotool key Return
    wait_for_screen person view
    resize_to 1000 600
    resize_to 700 900
    resize_to 1211 917
    resize_to 1333 1000
    resize_to 500 400 640x480
    # No window manager answers the full-screen request: the window itself
    # covers the screen, and goes back on the second F11.
    xdotool key F11
    wait_for_size "$screen_size"
    xdotool key F11
    wait_for_size 640x480
    # The largest size an X window can have is drawn at no more than 8192 x
    # 8192: the window is asked back to that (more than the screen, which
    # xwd cannot read back), and draws on at the next size.
    xdotool windowsize "$window" 32767 32767
    wait_for_size_only 8192x8192
    sleep 1
    kill -0 "$program_pid" 2>/dev/null || fail "person: the program ended at 8192x8192"
    resize_to 1088 816
    # The comparison tells pictures apart: the drawing is not the agreement.
    if "$compare" "$work/window.xwd" "$work/snaps/agreement.png" >/dev/null 2>&1; then
        fail "person: the telescope view passes for the usage agreement"
    fi
    xdotool key q
    expect_exit person
}

type_ahead() {
    start_program type-ahead
    type_entries 1 e
    wait_for_screen type-ahead eyepiece
    "$close_request" "$window" || fail "type-ahead: no close request sent"
    expect_exit type-ahead
}

close_in_view() {
    start_program close
    type_entries 1
    wait_for_screen close view
    "$close_request" "$window" || fail "close: no close request sent"
    expect_exit close
}

# With --model precise the window's title names the sky it shows.
precise_title() {
    VANTRILL_CLOCK=$clock "$program" --model precise >"$work/precise.out" 2>"$work/precise.err" &
    program_pid=$!
    window=$(timeout "$window_wait" xdotool search --sync --onlyvisible --name '^Vantrill \(precise sky\)$' |
        head -n 1) || fail "precise: no window titled 'Vantrill (precise sky)' within $window_wait s"
    timeout "$window_wait" xdotool windowfocus --sync "$window" || fail "precise: the window takes no focus"
    type_entries 1 q
    expect_exit precise
    echo "window_session: precise: the window is titled 'Vantrill (precise sky)'"
}

start_server
take_snapshots
person
type_ahead
close_in_view
precise_title
echo "window_session: passed"
