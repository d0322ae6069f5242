#!/usr/bin/env bash
# Measures how long the window takes to show the telescope view after keys
# typed ahead: on a virtual X server (Xvfb), the usage agreement's key and
# six Enters (the clock's moment kept at every entry, eyepiece 40) are typed
# at once with xdotool, and the window is read back with xwd until it shows
# the view that the script display draws for the same keys. The time runs
# from the moment xdotool has sent the last key to the first read-back that
# shows the view; one read-back takes a few milliseconds, so the figure is
# an upper bound to within that.
#
#   scripts/measure-type-ahead.sh PROGRAM WINDOW_CAPTURE_COMPARE [RUNS]
#
# WINDOW_CAPTURE_COMPARE is the test tool of that name (built beside the
# program's tests). Prints each run's time, the median, and the median in
# frames of the 60 Hz refresh the virtual screen reports.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: scripts/measure-type-ahead.sh PROGRAM WINDOW_CAPTURE_COMPARE [RUNS]" >&2
    exit 2
fi
program=$1
compare=$2
runs=${3:-5}
# shellcheck source=../tests/window/x_server.sh
. "$(cd "$(dirname "$0")/.." && pwd)/tests/window/x_server.sh"
for tool in Xvfb xdotool xwd; do
    command -v "$tool" >/dev/null 2>&1 || { echo "measure-type-ahead: $tool is not installed" >&2; exit 1; }
done

clock=2003-08-27T12:40:00
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then stop_process "$program_pid"; fi
    if [ -n "$xvfb_pid" ]; then stop_process "$xvfb_pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 10 || { echo "measure-type-ahead: $xvfb_problem" >&2; exit 1; }
mkdir "$work/snaps"
printf '%s' '{enter}{enter}{enter}{enter}{enter}{enter}{enter}{snap view}' |
    VANTRILL_DISPLAY=script VANTRILL_CLOCK=$clock VANTRILL_SNAP_DIR="$work/snaps" "$program" >/dev/null

now() { date +%s%N; }
: >"$work/times"
for run in $(seq "$runs"); do
    VANTRILL_CLOCK=$clock "$program" >"$work/program.out" 2>"$work/program.err" &
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantrill$' | head -n 1)
    timeout 30 xdotool windowfocus --sync "$window"
    sleep 0.5   # the agreement shown and the program waiting for its key
    xdotool key --delay 1 Return Return Return Return Return Return Return
    sent=$(now)
    deadline=$((sent + 10000000000))
    until xwd -silent -id "$window" -out "$work/window.xwd" &&
        "$compare" "$work/window.xwd" "$work/snaps/view.png" >/dev/null 2>&1; do
        [ "$(now)" -lt "$deadline" ] || { echo "measure-type-ahead: no view within 10 s" >&2; exit 1; }
    done
    shown=$(now)
    echo $(((shown - sent) / 1000000)) >>"$work/times"
    echo "run $run: the view $(((shown - sent) / 1000000)) ms after the last key"
    xdotool key q
    wait "$program_pid" || true
    program_pid=""
done
sort -n "$work/times" | awk '{ t[NR] = $1 } END {
    m = t[int((NR + 1) / 2)]
    printf "type-ahead: median %d ms from the last key to the view (%.1f frames at 60 Hz)\n", m, m / (1000 / 60)
}'
