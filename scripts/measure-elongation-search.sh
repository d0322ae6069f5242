#!/bin/sh
# Times a year of greatest elongations found by vantrill-table with the
# precise model beside the same search made with PyEphem (Debian's
# python3-ephem), one after the other on this machine, and prints both and
# their ratio.
#   scripts/measure-elongation-search.sh [VANTRILL_TABLE] [YEAR]
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
table=${1:-$repo/build/release/app/vantrill-table}
year=${2:-2027}
next=$((year + 1))
start=$(date +%s.%N)
count=$("$table" --model precise --from "$year-01-01T00:00" --to "$next-01-01T00:00" \
    --elongations --format csv | tail -n +2 | wc -l)
end=$(date +%s.%N)
vantrill=$(echo "$end - $start" | bc)
echo "vantrill-table --model precise: $count elongations in $vantrill s"
pyephem=$(/usr/bin/python3 "$repo/scripts/measure-elongation-search.py" "$year-01-01" "$next-01-01")
echo "$pyephem"
seconds=$(echo "$pyephem" | sed 's/.* in \([0-9.]*\) s/\1/')
echo "PyEphem takes $(echo "scale=1; $seconds / $vantrill" | bc) times as long"
