#!/bin/sh
# vantrill-table as a user meets it: every bad input gets exit status 2, one
# line on standard error naming what is wrong and nothing on standard
# output; --help and --version answer on standard output with status 0.
# Usage: command_line_errors.sh PATH-TO-VANTRILL-TABLE
set -u
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# refuses EXPECTED-WORDS ARGUMENTS...
refuses() {
    expected="$1"
    shift
    "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$*: exit status $status, not 2"
    [ ! -s "$scratch/out" ] || fail "$*: wrote to standard output"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$*: error is not one line: $(cat "$scratch/err")"
    grep -qF -- "$expected" "$scratch/err" || fail "$*: error lacks '$expected': $(cat "$scratch/err")"
}

from=2025-01-16T00:00
to=2025-01-17T00:00
refuses "--from is missing"
refuses "--to is missing" --from "$from"
refuses "'2025-01-16 00:00' is not a moment" --from "2025-01-16 00:00" --to "$to"
refuses "'2025-13-01T00:00' has no month 13" --from "$from" --to 2025-13-01T00:00
refuses "has no day 29" --from 2025-02-29T00:00 --to "$to"
refuses "beyond 23:59:59" --from 2025-01-16T24:00 --to "$to"
refuses "is before --from" --from "$to" --to "$from"
refuses "'0m' is zero" --from "$from" --to "$to" --step 0m
refuses "'-10m' is negative" --from "$from" --to "$to" --step=-10m
refuses "is not a step" --from "$from" --to "$to" --step 10x
refuses "unknown format 'xml'" --from "$from" --to "$to" --format xml
refuses "unknown option '--colour'" --from "$from" --to "$to" --colour
refuses "unexpected argument 'now'" now
refuses "--step needs a value" --from "$from" --to "$to" --step

"$program" --help >"$scratch/out" 2>"$scratch/err" || fail "--help: exit status $?"
grep -q "^Usage: vantrill-table" "$scratch/out" || fail "--help: no usage line"
[ ! -s "$scratch/err" ] || fail "--help wrote to standard error"

"$program" --version >"$scratch/out" 2>&1 || fail "--version: exit status $?"
grep -Eq "^vantrill-table [0-9]+\.[0-9]+\.[0-9]+$" "$scratch/out" || fail "--version: $(cat "$scratch/out")"

# A good request still works: a header of two lines and 145 rows.
"$program" --from "$from" --to "$to" --step 10m >"$scratch/out" 2>"$scratch/err" ||
    fail "a good request: exit status $?"
[ "$(wc -l <"$scratch/out")" -eq 147 ] || fail "a day at 10m: $(wc -l <"$scratch/out") lines, not 147"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all command-line checks passed"
