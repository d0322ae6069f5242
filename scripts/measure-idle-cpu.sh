#!/usr/bin/env bash
# Measures the CPU that the program uses while it sits in the telescope view
# following the clock in its window: on a virtual X server (Xvfb), the
# entries are typed with xdotool (27 August 2003, 12:40, eyepiece 40), the
# first drawing is given time to finish, and then the process's user and
# system time (/proc/PID/stat, all threads) is read over ten seconds.
#
#   scripts/measure-idle-cpu.sh PROGRAM
#
# Prints the CPU time as a percentage of one core, and how often the main
# thread woke up (voluntary context switches per second). The clock starts
# at 12:40:00, so the step that clock following makes every two minutes does
# not fall inside the measurement: the figure is the idle program alone.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: scripts/measure-idle-cpu.sh PROGRAM" >&2
    exit 2
fi
program=$1
# shellcheck source=../tests/window/x_server.sh
. "$(cd "$(dirname "$0")/.." && pwd)/tests/window/x_server.sh"
require_tools measure-idle-cpu Xvfb xdotool

settle_seconds=3     # for the first drawing to finish after the last key
measure_seconds=10

begin_session

start_xvfb "$work" 10 || { echo "measure-idle-cpu: $xvfb_problem" >&2; exit 1; }

start_window "$work" program 30 2003-08-27T12:40:00 "$program" ||
    { echo "measure-idle-cpu: $window_problem" >&2; exit 1; }
type_entries 20
sleep "$settle_seconds"
kill -0 "$program_pid" 2>/dev/null || { echo "measure-idle-cpu: the program ended" >&2; exit 1; }

wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$program_pid/status"; }
ticks_before=$(cpu_ticks "$program_pid")
wakeups_before=$(wakeups)
start=$(date +%s.%N)
sleep "$measure_seconds"
ticks_after=$(cpu_ticks "$program_pid")
wakeups_after=$(wakeups)
end=$(date +%s.%N)

awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" \
    -v wakeups=$((wakeups_after - wakeups_before)) -v start="$start" -v end="$end" 'BEGIN {
        seconds = end - start
        printf "idle CPU: %.2f s of CPU in %.2f s = %.2f %% of one core\n", ticks / hz, seconds,
               100 * ticks / hz / seconds
        printf "main thread wake-ups: %.0f per second\n", wakeups / seconds
    }'

xdotool key q
wait_for_exit 10 || { echo "measure-idle-cpu: $program_problem" >&2; exit 1; }
