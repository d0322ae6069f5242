#!/usr/bin/env bash
# Measures the peak resident memory of the program in its window: on a
# virtual X server (Xvfb), the entries are typed with xdotool (27 August
# 2003, 12:40, eyepiece 40), the window is resized twice, made full screen
# with F11 and back, and animated for two seconds; then the process's peak
# resident set (VmHWM in /proc/PID/status) is read before q ends it.
#
#   scripts/measure-window-memory.sh PROGRAM
#
# Prints the peak and the current resident memory in MiB.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: scripts/measure-window-memory.sh PROGRAM" >&2
    exit 2
fi
program=$1
# shellcheck source=../tests/window/x_server.sh
. "$(cd "$(dirname "$0")/.." && pwd)/tests/window/x_server.sh"
require_tools measure-window-memory Xvfb xdotool

begin_session

start_xvfb "$work" 10 1920x1080 || { echo "measure-window-memory: $xvfb_problem" >&2; exit 1; }

start_window "$work" program 30 2003-08-27T12:40:00 "$program" ||
    { echo "measure-window-memory: $window_problem" >&2; exit 1; }
type_entries 20
sleep 1
xdotool windowsize "$window" 1000 600
sleep 0.5
xdotool windowsize "$window" 700 900
sleep 0.5
xdotool key F11
sleep 1
xdotool key F11
sleep 0.5
xdotool key --delay 20 a 0 Return 1 Return
sleep 2
kill -0 "$program_pid" 2>/dev/null || { echo "measure-window-memory: the program ended" >&2; cat "$work/program.err" >&2; exit 1; }

awk '/^VmHWM/ { peak = $2 } /^VmRSS/ { now = $2 } END {
        printf "window memory: peak resident %.1f MiB, resident now %.1f MiB\n", peak / 1024, now / 1024
    }' "/proc/$program_pid/status"

xdotool key q
wait_for_exit 10 || { echo "measure-window-memory: $program_problem" >&2; exit 1; }
