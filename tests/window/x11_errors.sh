#!/usr/bin/env bash
# The program's X error handler on a virtual X server: a message posted to a
# window that is gone is ignored; any other refused request ends the program
# with status 1 and one line naming the error.
#   x11_errors.sh X11_ERROR_PROBE
set -u
probe=$1
command -v Xvfb >/dev/null 2>&1 || { echo "x11_errors: Xvfb is not installed; skipped"; exit 77; }

# shellcheck source=x_server.sh
. "$(cd "$(dirname "$0")" && pwd)/x_server.sh"
begin_session
start_xvfb "$work" 10 || { echo "x11_errors: $xvfb_problem"; exit 1; }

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
