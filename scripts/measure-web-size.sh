#!/bin/sh
# Prints the size of each of the browser page's files, as they are and
# compressed with gzip (levels 6, a web server's usual, and 9), and their
# totals: what a visitor's browser loads, and keeps for offline use. Builds
# the page first (scripts/web.sh --build-only).
#
#   scripts/measure-web-size.sh
set -eu
cd "$(dirname "$0")/.."
scripts/web.sh --build-only >/dev/null
cd build/web/page
printf "%-24s %9s %9s %9s\n" file bytes gzip-6 gzip-9
total=0 total6=0 total9=0
for file in *; do
    bytes=$(wc -c <"$file")
    six=$(gzip -6c "$file" | wc -c)
    nine=$(gzip -9c "$file" | wc -c)
    printf "%-24s %9d %9d %9d\n" "$file" "$bytes" "$six" "$nine"
    total=$((total + bytes)) total6=$((total6 + six)) total9=$((total9 + nine))
done
printf "%-24s %9d %9d %9d\n" "all" "$total" "$total6" "$total9"
