#!/usr/bin/env bash
# Measures how long the window takes to show the telescope view after keys
# typed ahead: on a virtual X server (Xvfb), the usage agreement's key and
# six Enters (the clock's moment kept at every entry, eyepiece 40) are typed
# at once with xdotool, a millisecond apart. A watcher reads the window's
# picture about every millisecond; the time runs from the moment xdotool has
# sent the last key to the last change of the picture, and the picture it
# settles on must be the view that the script display draws for the same
# keys (read back with xwd and compared).
#
#   scripts/measure-type-ahead.sh PROGRAM WINDOW_CAPTURE_COMPARE WINDOW_WATCH [RUNS]
#
# WINDOW_CAPTURE_COMPARE and WINDOW_WATCH are the test tools of those names
# (built beside the program's tests). Prints each run's time, the median,
# and the median in frames of the 60 Hz refresh the virtual screen reports.
set -euo pipefail

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
    echo "usage: scripts/measure-type-ahead.sh PROGRAM WINDOW_CAPTURE_COMPARE WINDOW_WATCH [RUNS]" >&2
    exit 2
fi
program=$1
compare=$2
watch=$3
runs=${4:-5}
# shellcheck source=../tests/window/x_server.sh
. "$(cd "$(dirname "$0")/.." && pwd)/tests/window/x_server.sh"
require_tools measure-type-ahead Xvfb xdotool xwd

clock=2003-08-27T12:40:00
begin_session

start_xvfb "$work" 10 || { echo "measure-type-ahead: $xvfb_problem" >&2; exit 1; }
mkdir "$work/snaps"
printf '%s' '{enter}{enter}{enter}{enter}{enter}{enter}{enter}{snap view}' |
    VANTRILL_DISPLAY=script VANTRILL_CLOCK=$clock VANTRILL_SNAP_DIR="$work/snaps" "$program" >/dev/null

now() { date +%s%N; }
: >"$work/times"
for run in $(seq "$runs"); do
    start_window "$work" program 30 "$clock" "$program" ||
        { echo "measure-type-ahead: $window_problem" >&2; exit 1; }
    sleep 0.5   # the agreement shown and the program waiting for its key
    "$watch" "$window" 1 >"$work/watch.out" &
    watch_pid=$!
    sleep 0.2
    xdotool key --delay 1 Return Return Return Return Return Return Return
    sent=$(now)
    wait "$watch_pid" || { echo "measure-type-ahead: the watcher failed" >&2; exit 1; }
    read -r shown changes <"$work/watch.out"
    xwd -silent -id "$window" -out "$work/window.xwd"
    "$compare" "$work/window.xwd" "$work/snaps/view.png" >/dev/null 2>&1 ||
        { echo "measure-type-ahead: the window settled on another picture than the view" >&2; exit 1; }
    echo $(((shown - sent) / 1000000)) >>"$work/times"
    echo "run $run: the view $(((shown - sent) / 1000000)) ms after the last key ($changes pictures shown)"
    xdotool key q
    wait "$program_pid" || true
    program_pid=""
done
sort -n "$work/times" | awk '{ t[NR] = $1 } END {
    m = t[int((NR + 1) / 2)]
    printf "type-ahead: median %d ms from the last key to the view (%.1f frames at 60 Hz)\n", m, m / (1000 / 60)
}'
