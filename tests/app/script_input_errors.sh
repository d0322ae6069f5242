#!/bin/sh
# A script the script display cannot read is a script error, not an empty
# script: standard input a directory or closed, or longer than a script can
# be (64 MiB), each give one line that names the cause and status 2. A script
# of exactly 64 MiB is taken.
#   script_input_errors.sh VANTRILL
set -u
program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit=67108864  # bytes
too_large='vantrill: script on standard input is larger than 64 MiB (67108864 bytes), the most a script can be'

# check WHAT STATUS MESSAGE: the last run, whose error output is in
# $work/errors, ended with STATUS and exactly that one line (or none).
check() {
    errors=$(cat "$work/errors")
    if [ "$status" -ne "$2" ] || [ "$errors" != "$3" ]; then
        echo "FAIL ($1): status $status, expected $2 with \"$3\"; the error output was:"
        echo "$errors"
        failures=$((failures + 1))
    fi
}

# script BYTES: a script of that many bytes that ends the program at once:
# past the agreement and the entries, q, then keys never reached.
script() {
    printf 'x\n\n\n\n\n\nq'
    head -c $(($1 - 8)) /dev/zero | tr '\0' x
}

VANTRILL_DISPLAY=script "$program" < "$work" > /dev/null 2> "$work/errors"
status=$?
check 'standard input a directory' 2 'vantrill: script on standard input cannot be read: Is a directory'

VANTRILL_DISPLAY=script "$program" <&- > /dev/null 2> "$work/errors"
status=$?
check 'standard input closed' 2 'vantrill: script on standard input cannot be read: Bad file descriptor'

status=$(script "$limit" | (VANTRILL_DISPLAY=script "$program" > "$work/output" 2> "$work/errors"; echo $?))
check 'a script of 64 MiB' 0 ''
grep -q '^Time:' "$work/output" || { echo "FAIL (a script of 64 MiB): no view shown"; failures=$((failures + 1)); }

status=$(script $((limit + 1)) | (VANTRILL_DISPLAY=script "$program" > /dev/null 2> "$work/errors"; echo $?))
check 'a script of 64 MiB and a byte' 2 "$too_large"

# Endless input is refused as soon as it passes the limit.
status=$(yes | (VANTRILL_DISPLAY=script "$program" > /dev/null 2> "$work/errors"; echo $?))
check 'endless input' 2 "$too_large"

[ "$failures" -eq 0 ]
