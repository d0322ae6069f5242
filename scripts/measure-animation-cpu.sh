#!/usr/bin/env bash
# Measures the CPU that the program uses while it animates in a full-screen
# window on a 1920x1080 virtual X server (Xvfb): the entries are typed with
# xdotool (27 August 2003, 12:40, eyepiece 40), the window is made full
# screen with F11, animation is switched on with an increment of 0 hours
# and 1 minute, and after the first steps the process's user and system
# time (/proc/PID/stat, all threads) is read over ten seconds, and the X
# server's beside it (it does the window's share of the drawing).
#
#   scripts/measure-animation-cpu.sh PROGRAM [WxH]
#
# WxH is the virtual screen's size (1920x1080 unless given). Prints the
# window's size as the X server has it, and the CPU time as a percentage of
# one core. Each animation step is one frame paced to the display's refresh,
# so the steps a second are the refresh rate whatever the figure.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: scripts/measure-animation-cpu.sh PROGRAM [WxH]" >&2
    exit 2
fi
program=$1
screen_size=${2:-1920x1080}
# shellcheck source=../tests/window/x_server.sh
. "$(cd "$(dirname "$0")/.." && pwd)/tests/window/x_server.sh"
require_tools measure-animation-cpu Xvfb xdotool xwininfo

settle_seconds=3     # for the full-screen change and the first steps
measure_seconds=10

begin_session

start_xvfb "$work" 10 "$screen_size" || { echo "measure-animation-cpu: $xvfb_problem" >&2; exit 1; }

start_window "$work" program 30 2003-08-27T12:40:00 "$program" ||
    { echo "measure-animation-cpu: $window_problem" >&2; exit 1; }
type_entries 20
sleep 1
xdotool key F11
sleep 1
xdotool key --delay 20 a 0 Return 1 Return
sleep "$settle_seconds"
kill -0 "$program_pid" 2>/dev/null || { echo "measure-animation-cpu: the program ended" >&2; cat "$work/program.err" >&2; exit 1; }
size=$(window_size "$window")

ticks_before=$(cpu_ticks "$program_pid")
server_before=$(cpu_ticks "$xvfb_pid")
start=$(date +%s.%N)
sleep "$measure_seconds"
ticks_after=$(cpu_ticks "$program_pid")
server_after=$(cpu_ticks "$xvfb_pid")
end=$(date +%s.%N)

awk -v ticks=$((ticks_after - ticks_before)) -v server=$((server_after - server_before)) \
    -v hz="$(getconf CLK_TCK)" -v size="$size" -v start="$start" -v end="$end" 'BEGIN {
        seconds = end - start
        printf "window %s, animating: %.2f s of CPU in %.2f s = %.1f %% of one core\n", size,
               ticks / hz, seconds, 100 * ticks / hz / seconds
        printf "with the X server: %.1f %% of one core\n", 100 * (ticks + server) / hz / seconds
    }'

xdotool key q
wait_for_exit 10 || { echo "measure-animation-cpu: $program_problem" >&2; exit 1; }
