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
