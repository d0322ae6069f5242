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
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "measure-window-memory: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then stop_process "$program_pid"; fi
    if [ -n "$xvfb_pid" ]; then stop_process "$xvfb_pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 10 1920x1080 || { echo "measure-window-memory: $xvfb_problem" >&2; exit 1; }

VANTRILL_CLOCK=2003-08-27T12:40:00 "$program" >"$work/program.out" 2>"$work/program.err" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantrill$' | head -n 1)
timeout 30 xdotool windowfocus --sync "$window"
xdotool key --delay 20 Return 2 0 0 3 Return 8 Return 2 7 Return 1 2 Return 4 0 Return Return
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
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && { echo "measure-window-memory: q did not end the program" >&2; exit 1; }
if wait "$program_pid"; then status=0; else status=$?; fi
program_pid=""
[ "$status" -eq 0 ] || { echo "measure-window-memory: the program ended with status $status" >&2; exit 1; }
