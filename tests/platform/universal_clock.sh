#!/bin/sh
# The entries offer the computer's clock in Universal Time, whatever the
# local time zone: the program runs on the script display with no clock
# setting and TZ set to zones far from Greenwich, and the five values it
# offers must be the date and time that `date -u` gives (read just before
# and a second after the run, so a minute that ticks over in between, or
# that the rounding of the seconds reaches first, is taken).
#
#   universal_clock.sh VANTRILL
set -eu

if [ $# -ne 1 ]; then
    echo "usage: universal_clock.sh VANTRILL" >&2
    exit 2
fi
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The offered values as "year month day hour minute", from the last screen.
offered() {
    awk '
        /^(Year|Month|Day|Hour|Minute) \(/ { sub(/^[A-Za-z]+ \( */, ""); sub(/ *\).*/, ""); v[++n] = $0 }
        END { if (n == 5) print v[1], v[2], v[3], v[4], v[5] }
    ' "$1"
}
# What the clock gives in Universal Time, written as the entries write it.
# The program rounds the seconds to the nearest one, so the minute it shows
# can lead the clock's by up to half a second: `date -u -d '+1 second'`.
universal_now() { date -u "$@" '+%Y %m %d %H %M' | awk '{ print $1 + 0, $2 + 0, $3 + 0, $4 + 0, $5 + 0 }'; }

failures=0
# Fourteen hours east (a POSIX zone, needing no time zone files), twelve
# west, and New York where the system has its rules.
for zone in XST-14 YST+12 America/New_York; do
    if [ "$zone" = America/New_York ] && [ ! -e /usr/share/zoneinfo/America/New_York ]; then
        continue
    fi
    before=$(universal_now)
    printf '%s' '{enter}{enter}{enter}{enter}{enter}{enter}' |
        env -u VANTRILL_CLOCK -u VANTRILL_SNAP_DIR TZ="$zone" VANTRILL_DISPLAY=script "$program" \
            >"$work/screen.txt"
    after=$(universal_now -d '+1 second')
    local_hour=$(TZ="$zone" date '+%H' | awk '{ print $1 + 0 }')
    got=$(offered "$work/screen.txt")
    if [ "$got" = "$before" ] || [ "$got" = "$after" ]; then
        echo "universal_clock: TZ=$zone offers $got (Universal Time; local hour $local_hour)"
    else
        echo "universal_clock: FAILED: TZ=$zone offers '$got', Universal Time was '$before' to '$after'" >&2
        failures=$((failures + 1))
    fi
done
# The zones lie far enough from Greenwich that a local clock would show
# another hour: the check above could not pass by accident.
[ "$(TZ=XST-14 date '+%H')" != "$(date -u '+%H')" ] || { echo "universal_clock: TZ had no effect" >&2; exit 1; }
[ "$failures" -eq 0 ]
