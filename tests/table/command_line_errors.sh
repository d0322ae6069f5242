#!/bin/sh
# vantrill-table as a user meets it: every bad input gets exit status 2, one
# line on standard error naming what is wrong and nothing on standard
# output; --help and --version answer on standard output with status 0.
# Usage: command_line_errors.sh PATH-TO-VANTRILL-TABLE
set -u
program="$1"
# shellcheck source=shell_checks.sh
. "$(dirname "$0")/shell_checks.sh"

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
refuses "--from is given twice" --from "$from" --to "$to" --from "$from"
refuses "--elongations is given twice" --from "$from" --to "$to" --elongations --elongations=east-west
refuses "--elongations: unknown kind 'north'" --from "$from" --to "$to" --elongations=north
refuses "--step does not apply to --elongations" --from "$from" --to "$to" --elongations --step 1m
refuses "--step does not apply to the svg chart" --from "$from" --to "$to" --format svg --step 6h
# Bad sites, zones, local times and nights.
site=52.52,13.405,34
refuses "--site: latitude 95 is outside -90..90 degrees" --site 95,0 --from "$from" --to "$to"
refuses "--site: '52.5' is not a site" --site 52.5 --from "$from" --to "$to"
refuses "--site: '52.5,east' is not a site" --site 52.5,east --from "$from" --to "$to"
refuses "--zone: unknown time zone 'Europe/Atlantis'" --zone Europe/Atlantis --from "$from" --to "$to"
refuses "--zone: '../../etc/passwd' is not a time zone" --zone ../../etc/passwd --from "$from" --to "$to"
refuses "--zone: '+25:00' is not an offset" --zone +25:00 --from "$from" --to "$to"
refuses "--from: '2026-03-29T02:30' does not exist in Europe/Berlin: the clocks skip it" \
    --zone Europe/Berlin --from 2026-03-29T02:30 --to 2026-03-29T06:00
refuses "the offset '+25:00' is not Z or +HH:MM" --from 2025-01-16T21:30+25:00 --to "$to"
refuses "--night needs --site" --night tonight
refuses "--night: the night of 9999-12-31 reaches outside the years 0 to 9999" --site "$site" --night 9999-12-31
refuses "--night: 'yesterday' is not a date: give YYYY-MM-DD (the evening's at the site), today, tonight or tomorrow" --site "$site" --night yesterday
refuses "--night: '2025-02-29' has no day 29 in its month" --site "$site" --night 2025-02-29
refuses "--to 2025-01-16 is before --from 2025-01-17" --zone Europe/Berlin --from 2025-01-17 --to 2025-01-16
refuses "--to 2025-01-16 is before --from 2025-01-17" --from 2025-01-17 --to 2025-01-16
refuses "--zone: 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...' (5000 characters) is not a time zone" \
    --zone "$(printf '%05000d' 0 | tr 0 z)" --from "$from" --to "$to"
refuses "--night plans the night from sunset to sunrise itself" --site "$site" --night 2025-01-16 --from "$from"
refuses "--min-altitude: '100' is not an altitude of 0 to 90 degrees" --site "$site" --night tonight --min-altitude 100
refuses "--sun-below: '5' is not an altitude of -18 to 0 degrees" --site "$site" --night tonight --sun-below 5
refuses "--all lists every elongation" --site "$site" --from "$from" --to "$to" --all
refuses "--nights needs --site" --nights 2025-01-01..2025-01-10
refuses "--nights plans each night itself; leave out --from, --to, --elongations and --step" --site "$site" --nights 2025-01-01..2025-01-10 --from "$from"
refuses "--best ranks the nights of --nights FROM..TO; give --nights" --site "$site" --night 2025-01-16 --best 3
refuses "--finder needs --site" --finder best
refuses "--finder draws an svg chart; leave out --format or give --format svg" --site "$site" --finder best --format csv
refuses "--finder draws one moment; leave out --from, --to, --elongations and --step" --site "$site" --finder 2025-01-16T22:00 --from "$from"
refuses "--finder: '2025-01-16' is a day, not a moment" --site "$site" --finder 2025-01-16
refuses "--orientation sets the finder chart; it goes with --finder MOMENT|best" --site "$site" --night 2025-01-16 --orientation erect
# Requests too large to be meant are refused before anything is computed,
# saying how large they would have been and how to ask for less.
refuses "would give 105,190,561 rows, more than the 10,000,000 a table may have; ask for a shorter range or a longer step (--step 11m or more for this range)" \
    --from 1900-01-01T00:00 --to 2100-01-01T00:00 --step 1m
refuses "would give 315,569,519,941 rows" --from 0000-01-01T00:00 --to 9999-12-31T23:59 --step 1s
refuses "the chart of this range would have 52,596,004 points, more than the 10,000,000 a chart may have; ask for a range of at most 6944 days" \
    --from 2000-01-01T00:00 --to 2100-01-01T00:00 --format svg
refuses "the site chart draws a panel for each local day, at most 366, and this range covers 367 days; ask for a range of at most 366 days" \
    --site "$site" --zone Europe/Berlin --from 2025-01-01 --to 2026-01-02 --format svg
refuses "this range covers 36,525 days" --site "$site" --from 2000-01-01T00:00 --to 2100-01-01T00:00 --format svg

"$program" --help >"$scratch/out" 2>"$scratch/err" || fail "--help: exit status $?"
grep -q "^Usage: vantrill-table" "$scratch/out" || fail "--help: no usage line"
[ ! -s "$scratch/err" ] || fail "--help wrote to standard error"

"$program" --version >"$scratch/out" 2>&1 || fail "--version: exit status $?"
grep -Eq "^vantrill-table [0-9]+\.[0-9]+\.[0-9]+$" "$scratch/out" || fail "--version: $(cat "$scratch/out")"

"$program" --help >"$scratch/out" 2>&1
for column in ut phobos_limb_distance_diam record_distance_au east_offset_arcsec \
    "east-west:" "separation:"; do
    grep -qF -- "$column" "$scratch/out" || fail "--help does not name $column"
done

# Elongations are listed up to both ends of the calendar.
"$program" --from 0000-01-01T00:00 --to 0000-01-02T00:00 --elongations >"$scratch/out" 2>"$scratch/err" ||
    fail "elongations at the calendar's start: exit status $?"
grep -q "^Phobos  0000-01-01T" "$scratch/out" || fail "elongations at the calendar's start: $(cat "$scratch/out")"
"$program" --from 9999-12-30T00:00 --to 9999-12-31T23:59 --elongations=east-west --format csv \
    >"$scratch/out" 2>"$scratch/err" || fail "elongations at the calendar's end: exit status $?"
grep -q "^Deimos,9999-12-3" "$scratch/out" || fail "elongations at the calendar's end: $(cat "$scratch/out")"

# A good request still works: a header of two lines and 145 rows.
"$program" --from "$from" --to "$to" --step 10m >"$scratch/out" 2>"$scratch/err" ||
    fail "a good request: exit status $?"
[ "$(wc -l <"$scratch/out")" -eq 147 ] || fail "a day at 10m: $(wc -l <"$scratch/out") lines, not 147"

end_checks "command-line"
