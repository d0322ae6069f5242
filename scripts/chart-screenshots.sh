#!/bin/sh
# Makes the README's pictures of vantrill-table's charts again, from the
# programs in build/dev (cmake --build build/dev first): the night chart,
# the month tracker chart, the season calendar and two finder charts, as
# PNG files in docs/screenshots. Needs rsvg-convert (Debian package
# librsvg2-bin). The charts do not depend on the computer's zone: each names
# its own.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
table="$repo/build/dev/app/vantrill-table"
shots="$repo/docs/screenshots"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! command -v rsvg-convert >/dev/null; then
  echo "chart-screenshots: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
fi
berlin="--site 52.52,13.405,34 --zone Europe/Berlin"
render() {  # NAME ZOOM ARGS...
  name=$1 zoom=$2
  shift 2
  "$table" "$@" > "$scratch/$name.svg"
  rsvg-convert --zoom "$zoom" --output "$shots/$name.png" "$scratch/$name.svg"
}
# shellcheck disable=SC2086
render night-chart 0.8 $berlin --night 2025-01-16 --format svg
render tracker-month 0.6 --from 2003-08-27T00:00 --to 2003-09-27T00:00 --format svg
# shellcheck disable=SC2086
render season-calendar 0.8 $berlin --nights 2024-12-20..2025-01-25 --best 5 --format svg
# shellcheck disable=SC2086
render finder-inverted 0.7 $berlin --finder 2025-04-20T22:30
# shellcheck disable=SC2086
render finder-diagonal-altaz 0.7 $berlin --finder 2025-04-20T22:30 --orientation diagonal --mount altaz --field 1.2
echo "chart-screenshots: wrote $shots/{night-chart,tracker-month,season-calendar,finder-inverted,finder-diagonal-altaz}.png" >&2
