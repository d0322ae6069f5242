#!/bin/sh
# Random keys through the built program on the script display (a million
# unless a count is given): it must take them all and end with status 0 when
# the script is used up, writing the 25 rows of its last screen.
#   million_keystrokes.sh VANTRILL RANDOM_KEYS [COUNT]
set -u
vantrill="$1"
random_keys="$2"
count="${3:-1000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$random_keys" "$count" 1988 >"$work/script" || exit 1
VANTRILL_DISPLAY=script VANTRILL_CLOCK=2003-08-27T10:00:00 "$vantrill" <"$work/script" >"$work/out"
status=$?
lines=$(wc -l <"$work/out")
cat "$work/out"
echo "$count keys: exit status $status, $lines lines"
test "$status" -eq 0 && test "$lines" -eq 25
