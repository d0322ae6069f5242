#!/bin/sh
# The program's X error handler on a virtual X server: a message posted to a
# window that is gone is ignored; any other refused request ends the program
# with status 1 and one line naming the error.
#   x11_errors.sh X11_ERROR_PROBE
set -u
probe=$1
command -v Xvfb >/dev/null 2>&1 || { echo "x11_errors: Xvfb is not installed; skipped"; exit 77; }

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
tries=0
until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "x11_errors: Xvfb took no display number"; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

failures=0
out=$("$probe" send 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ "$out" != "kept running" ]; then
    echo "FAIL send: status $status, output: $out"
    failures=$((failures + 1))
fi
out=$("$probe" destroy 2>&1)
status=$?
case "$out" in
    "vantrill: the X server refused a request (BadWindow"*", request 4)") ;;
    *) status=-1 ;;
esac
if [ "$status" -ne 1 ]; then
    echo "FAIL destroy: status $status, output: $out"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
