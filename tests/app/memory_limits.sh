#!/bin/sh
# The script display's memory, through the built program under a limit on
# its address space:
# - a script of ten million keys runs within 250 MB: its keys are held in a
#   few bytes each (at the 54 bytes a key they once took, it needed 540 MB);
# - where the memory runs out (the largest script, some 330 MB once read,
#   under a limit of 200 MB) the program says so in one line and ends with
#   status 1, instead of with an uncaught exception.
# A build whose program cannot start under such a limit (the sanitizers
# reserve terabytes of address space) skips the test with status 77.
#   memory_limits.sh VANTRILL
set -u
program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# under KILOBYTES COMMAND...: the command with its address space limited.
under() {
    (ulimit -v "$1" && shift && "$@")
}

if ! under 200000 "$program" --version > /dev/null 2>&1; then
    echo "SKIP: the program does not start within 200 MB of address space"
    exit 77
fi

# Past the agreement, the offered moment and field: the view; then ten
# million keys, "bc" and Enter over and over, which the view takes and
# leaves as it is.
{
    printf 'x\n\n\n\n\n\n'
    head -c 3333333 /dev/zero | tr '\0' '\n' | sed 's/^/bc/'
} > "$work/keys"
under 250000 env VANTRILL_DISPLAY=script "$program" < "$work/keys" > "$work/output" 2> "$work/errors"
status=$?
if [ "$status" -ne 0 ] || [ -s "$work/errors" ] || ! grep -q '^Time:' "$work/output"; then
    echo "FAIL (ten million keys within 250 MB): status $status; the error output was:"
    cat "$work/errors"
    failures=$((failures + 1))
fi

# The largest script there can be: 64 MiB, ending the program at once.
{
    printf 'x\n\n\n\n\n\nq'
    head -c $((67108864 - 8)) /dev/zero | tr '\0' x
} > "$work/largest"
under 200000 env VANTRILL_DISPLAY=script "$program" < "$work/largest" > /dev/null 2> "$work/errors"
status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$work/errors")" != 'vantrill: out of memory' ]; then
    echo "FAIL (the largest script within 200 MB): status $status; the error output was:"
    cat "$work/errors"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
