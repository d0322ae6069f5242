#!/bin/sh
# Output that cannot be written is not reported as done: the usage text, the
# version line and the script display's last screen, sent to a full disk, a
# closed descriptor or a pipe nobody reads (with SIGPIPE ignored, so that the
# write fails instead of ending the program), each end the program with
# status 1 and one line on the error output. The same output to a working
# pipe ends with status 0.
#   write_errors.sh VANTRILL
set -u
program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lost='vantrill: could not write the output'

# run WHERE ARGUMENT...: the program with the script on standard input and
# its output sent WHERE: "full", "closed", "unread" or "read"; sets status
# and errors, and for "read" the output.
run() {
    where=$1
    shift
    # Past the agreement, the offered moment and field: the view.
    printf 'x\n\n\n\n\n\n' > "$work/script"
    case $where in
    full) VANTRILL_DISPLAY=script "$program" "$@" < "$work/script" > /dev/full 2> "$work/errors" ;;
    closed) VANTRILL_DISPLAY=script "$program" "$@" < "$work/script" >&- 2> "$work/errors" ;;
    unread)
        # A pipe whose reading end is already closed.
        rm -f "$work/pipe" && mkfifo "$work/pipe"
        exec 4<> "$work/pipe" 5> "$work/pipe" 4<&-
        (trap '' PIPE; VANTRILL_DISPLAY=script exec "$program" "$@" < "$work/script" >&5 2> "$work/errors")
        status=$?
        exec 5>&-
        errors=$(cat "$work/errors")
        return ;;
    read)
        (VANTRILL_DISPLAY=script "$program" "$@" < "$work/script" 2> "$work/errors"
         echo $? > "$work/status") | cat > "$work/output"
        return ;;
    esac
    status=$?
    errors=$(cat "$work/errors")
}

# arrived WHAT CHECK...: fails unless the last run ended with status 0 and no
# error output, and the check of its output succeeds.
arrived() {
    what=$1
    shift
    if [ "$(cat "$work/status")" -ne 0 ] || [ -s "$work/errors" ] || ! "$@"; then
        echo "FAIL ($what, output read): status $(cat "$work/status"), error output \"$(cat "$work/errors")\""
        failures=$((failures + 1))
    fi
}

for what in --help -h --version ''; do
    for where in full closed unread; do
        # An empty argument stands for none: the script display's last screen.
        if [ -n "$what" ]; then run "$where" "$what"; else run "$where"; fi
        if [ "$status" -ne 1 ] || [ "$errors" != "$lost" ]; then
            echo "FAIL (${what:-script display}, output $where): status $status, error output \"$errors\""
            failures=$((failures + 1))
        fi
    done
done

# The same output through a working pipe arrives whole.
run read --version
arrived --version grep -qx 'vantrill [0-9][0-9.]*' "$work/output"
run read --help
arrived --help sh -c 'head -1 "$1" | grep -q "^Usage: vantrill" && tail -1 "$1" | grep -q -- --version' \
    sh "$work/output"
run read
arrived 'script display' sh -c '[ "$(wc -l < "$1")" -eq 25 ] && grep -q "^Time:" "$1"' sh "$work/output"

[ "$failures" -eq 0 ]
