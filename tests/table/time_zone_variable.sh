#!/bin/sh
# vantrill-table reads TZ as the C library does: a path to a zone file, with
# or without the leading ':', gives the same local time as date(1) with the
# same TZ; a TZ it cannot read is UTC, said in one line on standard error,
# and the output goes on.
# Usage: time_zone_variable.sh PATH-TO-VANTRILL-TABLE
set -u
program="$1"
# shellcheck source=shell_checks.sh
. "$(dirname "$0")/shell_checks.sh"

night="--site 52.5,13.4 --night 2025-07-01"
moment=2025-07-01T12:00:00Z
for tz in :/usr/share/zoneinfo/Europe/Berlin /usr/share/zoneinfo/Europe/Berlin :Europe/Berlin; do
    # shellcheck disable=SC2086
    TZ="$tz" "$program" $night >"$scratch/out" 2>"$scratch/err" || fail "TZ=$tz: exit status $?"
    [ ! -s "$scratch/err" ] || fail "TZ=$tz: wrote to standard error: $(cat "$scratch/err")"
    abbreviation="$(TZ="$tz" date -d "$moment" +%Z)"
    grep -qF "Times local to Europe/Berlin ($abbreviation, +02:00 at noon)" "$scratch/out" ||
        fail "TZ=$tz: not the local time date gives ($abbreviation): $(sed -n 2p "$scratch/out")"
done

for tz in :/nonexistent/zone XXX-999 Nowhere/Zone; do
    # shellcheck disable=SC2086
    TZ="$tz" "$program" $night >"$scratch/out" 2>"$scratch/err" || fail "TZ=$tz: exit status $?"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "TZ=$tz: not one line on standard error: $(cat "$scratch/err")"
    grep -qF "times are in UTC" "$scratch/err" || fail "TZ=$tz: the fallback is not said: $(cat "$scratch/err")"
    grep -qF "Times local to UTC (UTC, +00:00 at noon)" "$scratch/out" ||
        fail "TZ=$tz: not UTC: $(sed -n 2p "$scratch/out")"
done

end_checks "time zone variable"
