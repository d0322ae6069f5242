# The virtual X server and the processes on it, for the scripts that run the
# program in a window without a desktop. Sourced, not run.
#
#   start_xvfb WORK SECONDS [WxH]
#                             starts Xvfb on a free display with a screen of
#                             WxH pixels (1280x1024 unless given; its number
#                             goes to WORK/display, its errors to
#                             WORK/xvfb.err), sets xvfb_pid and points
#                             DISPLAY and SDL at it; returns 1 with the
#                             reason in xvfb_problem when it takes no
#                             connections within SECONDS
#   stop_process PID          SIGTERM, which SDL turns into a quit event, then
#                             SIGKILL if the process is still there after 3 s
#                             (a program that hangs never reads that event)

start_xvfb() {
    local work=$1 tries=$(($2 * 10)) size=${3:-1280x1024}
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
    xvfb_pid=$!
    until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            xvfb_problem="Xvfb ended at start"
            return 1
        fi
        tries=$((tries - 1))
        if [ "$tries" -lt 0 ]; then
            xvfb_problem="Xvfb took no display number within $2 s"
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=x11
}

stop_process() {
    local pid=$1 tries=0
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 30 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The program in its window on that server:
#
#   begin_session             sets work to a new temporary folder, empties
#                             xvfb_pid and program_pid, and on the script's
#                             exit stops what they name and removes the folder
#   require_tools NAME TOOL...
#                             ends the script with status 1 and "NAME: TOOL is
#                             not installed" for the first TOOL not on PATH
#   start_window WORK LOG SECONDS CLOCK PROGRAM
#                             starts PROGRAM with its clock set to CLOCK (its
#                             output to WORK/LOG.out, its errors to
#                             WORK/LOG.err), sets program_pid, and waits up to
#                             SECONDS for its visible window titled Vantrill
#                             and for the focus on it, setting window; returns
#                             1 with the reason in window_problem
#   type_entries DELAY [KEY...]
#                             types DELAY ms apart the usage agreement's key,
#                             the entries 2003, 8, 27, 12, 40 and the
#                             eyepiece's Enter, then the KEYs
#   window_size WINDOW        prints the window's size as the X server has it,
#                             WxH
#   cpu_ticks PID             prints the user and system time the process has
#                             used, all threads, in clock ticks (getconf
#                             CLK_TCK a second)
#   wait_for_exit SECONDS     waits up to SECONDS for the process program_pid
#                             to end and empties program_pid; returns 1 with
#                             the reason in program_problem when it does not
#                             end or ends with a status other than 0

begin_session() {
    work=$(mktemp -d)
    xvfb_pid=""
    program_pid=""
    trap end_session EXIT
}

end_session() {
    if [ -n "$program_pid" ]; then stop_process "$program_pid"; fi
    if [ -n "$xvfb_pid" ]; then stop_process "$xvfb_pid"; fi
    rm -rf "$work"
}

require_tools() {
    local name=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "$name: $tool is not installed" >&2; exit 1; }
    done
}

start_window() {
    local work=$1 log=$2 seconds=$3 clock=$4 program=$5
    VANTRILL_CLOCK=$clock "$program" >"$work/$log.out" 2>"$work/$log.err" &
    program_pid=$!
    if ! window=$(timeout "$seconds" xdotool search --sync --onlyvisible --name '^Vantrill$' | head -n 1); then
        window_problem="no window titled Vantrill within $seconds s"
        return 1
    fi
    if ! timeout "$seconds" xdotool windowfocus --sync "$window"; then
        window_problem="the window takes no focus"
        return 1
    fi
}

type_entries() {
    local delay=$1
    shift
    xdotool key --delay "$delay" Return 2 0 0 3 Return 8 Return 2 7 Return 1 2 Return 4 0 Return Return "$@"
}

window_size() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# utime and stime are fields 14 and 15 of /proc/PID/stat; the command name
# (field 2) has no blanks here.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

wait_for_exit() {
    local seconds=$1 tries=$(($1 * 10)) status
    while kill -0 "$program_pid" 2>/dev/null; do
        tries=$((tries - 1))
        if [ "$tries" -lt 0 ]; then
            program_problem="the program did not end within $seconds s"
            return 1
        fi
        sleep 0.1
    done
    if wait "$program_pid"; then status=0; else status=$?; fi
    program_pid=""
    if [ "$status" -ne 0 ]; then
        program_problem="the program ended with status $status"
        return 1
    fi
}
