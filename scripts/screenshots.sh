#!/usr/bin/env bash
# Makes the README's screenshots, docs/screenshots/*.png, with the script
# display: the usage agreement, the entries filled in, and the telescope view
# near the Mars opposition of August 2003 with both moons beside the disc.
# Each is the 640 x 350 screen stretched to the 4:3 shape a PC monitor gave it.
#
#   scripts/screenshots.sh                  builds in build/screenshots and
#                                           rewrites docs/screenshots
#   scripts/screenshots.sh PROGRAM TOOL     the same with a built vantrill and
#                                           four_by_three
#   scripts/screenshots.sh --check PROGRAM TOOL
#                                           makes them in a temporary folder and
#                                           fails unless docs/screenshots holds
#                                           the same bytes
#
# Look at new screenshots before committing them.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
committed=$repo/docs/screenshots

check=false
if [ "${1:-}" = "--check" ]; then
    check=true
    shift
fi
if [ $# -eq 2 ]; then
    program=$1
    tool=$2
elif [ $# -eq 0 ] && ! $check; then
    build=$repo/build/screenshots
    cmake -S "$repo" -B "$build" -DVANTRILL_BUILD_WINDOW=OFF -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target vantrill four_by_three
    program=$build/app/vantrill
    tool=$build/four_by_three
else
    echo "usage: scripts/screenshots.sh [--check] [PROGRAM FOUR_BY_THREE]" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/snaps" "$work/screenshots"

# One session: the usage agreement, its key, the five date and time entries
# (27 August 2003, 12:40 UT), the eyepiece question answered with Enter (40
# degrees), and the first drawing of the view. The clock is set, so that the
# values offered and the panel do not depend on when this runs.
printf '%s' '{snap usage-agreement}{enter}2003{enter}8{enter}27{enter}12{enter}40{enter}{snap entries}{enter}{snap telescope-view}' |
    VANTRILL_DISPLAY=script VANTRILL_CLOCK=2003-08-27T12:40:00 VANTRILL_SNAP_DIR="$work/snaps" \
        "$program" >/dev/null

for name in usage-agreement entries telescope-view; do
    "$tool" "$work/snaps/$name.png" "$work/screenshots/$name.png"
done

if $check; then
    stale=""
    for name in usage-agreement entries telescope-view; do
        cmp -s "$work/screenshots/$name.png" "$committed/$name.png" || stale="$stale $name.png"
    done
    if [ -n "$stale" ]; then
        echo "screenshots: these differ from what the program draws now:$stale" >&2
        echo "screenshots: run scripts/screenshots.sh, look at them and commit them" >&2
        exit 1
    fi
    echo "screenshots: docs/screenshots is current"
else
    mkdir -p "$committed"
    cp "$work/screenshots/"*.png "$committed/"
    echo "screenshots: wrote docs/screenshots/{usage-agreement,entries,telescope-view}.png"
fi
