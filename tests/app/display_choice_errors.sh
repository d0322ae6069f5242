#!/bin/sh
# The settings that choose the display, as users get them wrong: each gives
# one clear line on the error output and its exit status, before anything is
# shown.
#   display_choice_errors.sh VANTRILL
set -u
program=$1
failures=0

# expect STATUS MESSAGE SCRIPT [VARIABLE=VALUE...]: runs the program with the
# script on standard input and only the variables given.
expect() {
    status=$1 message=$2 script=$3
    shift 3
    errors=$(printf '%s' "$script" |
        env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u VANTRILL_DISPLAY \
            -u VANTRILL_CLOCK -u VANTRILL_SNAP_DIR "$@" "$program" 2>&1 >/dev/null)
    got=$?
    if [ "$got" -ne "$status" ] || ! printf '%s\n' "$errors" | grep -qxF "$message"; then
        echo "FAIL ($*): status $got, expected $status with \"$message\"; the error output was:"
        echo "$errors"
        failures=$((failures + 1))
    fi
}

expect 2 'vantrill: VANTRILL_DISPLAY="tty" is not a display: use "window" (the default) or "script"' \
    '' VANTRILL_DISPLAY=tty
expect 2 'vantrill: VANTRILL_CLOCK="2003-13-01T00:00:00": month 13 is not 01..12' \
    '' VANTRILL_DISPLAY=script VANTRILL_CLOCK=2003-13-01T00:00:00
expect 2 'vantrill: script line 2, column 3: unknown token {frob}' \
    'x
ab{frob}' VANTRILL_DISPLAY=script
expect 2 'vantrill: script line 2, column 14: the idles add up to more than 1000000 polls' \
    'x
{idle 999999}{idle 2}' VANTRILL_DISPLAY=script
expect 2 'vantrill: script line 1, column 1: {snap} needs VANTRILL_SNAP_DIR set to the directory for the snapshots' \
    '{snap first}' VANTRILL_DISPLAY=script
expect 2 'vantrill: VANTRILL_SNAP_DIR="/nonexistent/vantrill" is not a directory' \
    '{snap first}' VANTRILL_DISPLAY=script VANTRILL_SNAP_DIR=/nonexistent/vantrill
# Without a display server the window display refuses to run unseen.
expect 1 'vantrill: no window can be opened (no display server found: DISPLAY and WAYLAND_DISPLAY reach none); to run without a window, set VANTRILL_DISPLAY=script and give the keys on standard input' \
    ''

[ "$failures" -eq 0 ]
