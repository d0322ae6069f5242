#!/bin/sh
# vantrill-table's output as it reaches its reader: a write that fails ends
# the run at once with one line on standard error and exit status 1; a
# reader that closes the pipe ends it at once and quietly; a long run shows
# its progress on one line of standard error only when that is a terminal
# (and the table goes elsewhere), and erases it at the end.
# Usage: output_and_progress.sh PATH-TO-VANTRILL-TABLE
set -u
program="$1"
# shellcheck source=shell_checks.sh
. "$(dirname "$0")/shell_checks.sh"

# Ten million one-minute rows, the most a table may have: about twenty
# seconds of computing, so a run that went on after its output failed would
# outlast the generous bounds below by far.
large="--from 2000-01-01T00:00 --to 2019-01-05T10:39 --step 1m"

# fails-to-write WORDS REDIRECTION ARGUMENTS...: exit status 1 at once, one
# line on standard error naming the cause.
fails_to_write() {
    words="$1"
    redirection="$2"
    shift 2
    eval "timeout 15 \"\$program\" \"\$@\" $redirection 2>\"\$scratch/err\""
    status=$?
    [ "$status" -eq 1 ] || fail "$redirection $*: exit status $status, not 1"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$redirection $*: $(cat "$scratch/err")"
    grep -qF "vantrill-table: could not write the output: $words" "$scratch/err" ||
        fail "$redirection $*: $(cat "$scratch/err")"
}

# shellcheck disable=SC2086
for format in text csv json; do
    fails_to_write "No space left on device" ">/dev/full" $large --format "$format"
    fails_to_write "Bad file descriptor" ">&-" $large --format "$format"
done
# shellcheck disable=SC2086
fails_to_write "No space left on device" ">/dev/full" --from 0000-01-01T00:00 --to 9999-12-31T23:59 --elongations
fails_to_write "No space left on device" ">/dev/full" --from 2003-01-01T00:00 --to 2012-12-31T00:00 --format svg
fails_to_write "No space left on device" ">/dev/full" --help
fails_to_write "Bad file descriptor" ">&-" --version

# A reader that stops after one line: the run ends with it, without a word.
# shellcheck disable=SC2086
first="$(timeout 15 "$program" $large 2>"$scratch/err" | head -1)"
[ "$first" = "$(printf '%17s' '')Phobos                  Deimos                   Sub-Earth       North pole      Mars" ] ||
    fail "| head -1 read: $first"
[ ! -s "$scratch/err" ] || fail "| head -1 gave a message: $(cat "$scratch/err")"
# With SIGPIPE ignored the closed pipe is a failed write like any other.
# shellcheck disable=SC2086
(trap '' PIPE; timeout 15 "$program" $large 2>"$scratch/err" | head -1 >/dev/null)
grep -qF "could not write the output: Broken pipe" "$scratch/err" ||
    fail "SIGPIPE ignored: $(cat "$scratch/err")"

# Progress: on a terminal (script gives the program one) while the table
# goes to a file, a line rewritten after carriage returns, ending in 100%
# and blanked out; to a file or a pipe, never.
month="--from 2003-08-01T00:00 --to 2003-09-01T00:00 --step 1m"
script -qec "\"$program\" $month >\"$scratch/table\"" "$scratch/terminal" >/dev/null 2>&1 ||
    fail "the run on a terminal: exit status $?"
[ "$(wc -l <"$scratch/table")" -eq $((2 + 31 * 1440 + 1)) ] || fail "the table beside the progress line"
tr '\r' '\n' <"$scratch/terminal" >"$scratch/shown"
grep -qx "vantrill-table: 50% (2003-08-16)" "$scratch/shown" || fail "no progress line: $(head -c 300 "$scratch/terminal")"
grep -qx "vantrill-table: 100% (2003-09-01)" "$scratch/shown" || fail "the progress line does not reach 100%"
[ "$(grep -c '^vantrill-table: ' "$scratch/shown")" -le 101 ] || fail "the progress line is rewritten too often"
# The last thing written before the terminal closes: blanks between two
# carriage returns.
grep -v '^Script done' "$scratch/terminal" | tail -c 40 | tr '\r' '|' | grep -q '| *|$' ||
    fail "the progress line is not erased at the end"
# The site chart of days shows it too.
days="--site 52.52,13.405 --zone Europe/Berlin --from 2025-03-28 --to 2025-03-31 --format svg"
script -qec "\"$program\" $days >\"$scratch/chart\"" "$scratch/terminal" >/dev/null 2>&1 ||
    fail "the site chart on a terminal: exit status $?"
tail -c 7 "$scratch/chart" | grep -qx "</svg>" || fail "the site chart beside the progress line"
tr '\r' '\n' <"$scratch/terminal" >"$scratch/shown"
grep -q "^vantrill-table: 50% (2025-03-29)" "$scratch/shown" || fail "no progress line for the site chart: $(head -c 300 "$scratch/terminal")"
grep -qx "vantrill-table: 100% (2025-03-31)" "$scratch/shown" || fail "the site chart's progress does not reach 100%"
# shellcheck disable=SC2086
"$program" $month --format csv 2>"$scratch/err" | cat >/dev/null
[ ! -s "$scratch/err" ] || fail "progress on a pipe: $(head -c 200 "$scratch/err")"
"$program" --from 2003-08-01T00:00 --to 2003-09-01T00:00 --format svg 2>"$scratch/err" | cat >/dev/null
[ ! -s "$scratch/err" ] || fail "progress on a pipe (the chart): $(head -c 200 "$scratch/err")"
# shellcheck disable=SC2086
"$program" --from 2003-08-01T00:00 --to 2004-08-01T00:00 --elongations >"$scratch/table" 2>"$scratch/err"
[ ! -s "$scratch/err" ] || fail "progress into a file: $(head -c 200 "$scratch/err")"
[ "$(wc -l <"$scratch/table")" -gt 2000 ] || fail "a year's elongations"

# A computer's zone far from the site's mean solar time is named in one line
# of standard error, and the night is the site's all the same.
TZ=UTC "$program" --site -33.87,151.21,50 --night 2027-02-19 >"$scratch/utc" 2>"$scratch/err"
[ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "the zone's note: $(cat "$scratch/err")"
grep -qF "vantrill-table: the system's time zone UTC (+00:00) is 10 h 05 min from the site's mean solar time (+10:05)" \
    "$scratch/err" || fail "the zone's note: $(cat "$scratch/err")"
grep -qF "  2027-02-19 10:47+00:00 to 2027-02-19 17:44+00:00 local" "$scratch/utc" ||
    fail "the Sydney night on a UTC machine: $(grep -A1 "Dark window" "$scratch/utc")"
TZ=UTC "$program" --site -33.87,151.21,50 --zone Australia/Sydney --night 2027-02-19 2>"$scratch/err" >/dev/null
[ ! -s "$scratch/err" ] || fail "a zone given is questioned: $(cat "$scratch/err")"

end_checks "output and progress"
