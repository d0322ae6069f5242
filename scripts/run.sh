#!/bin/sh
# Installs what building and running need when it is missing, builds both
# programs in build/release/app/ (vantrill and vantrill-table) and runs one:
#   scripts/run.sh [ARGS]          vantrill in a window (ARGS: -h, --help, --version)
#   scripts/run.sh table [ARGS]    vantrill-table with ARGS (--help tells them all)
# Everything but the program's own output goes to standard error, so that
# `scripts/run.sh table ... > chart.svg` writes the chart alone. The program
# runs in the folder this script was started from.
#
# When everything is built and current it starts the program at once: the
# packages are checked again only when dpkg's database or the package list
# changed since the last check, the build is configured once, and Ninja's
# check that nothing changed takes a few milliseconds.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build/release"
checked="$build/.packages-checked"
if [ ! -f "$checked" ] || [ /var/lib/dpkg/status -nt "$checked" ] ||
   [ "$repo/scripts/install-deps.sh" -nt "$checked" ]; then
    "$repo/scripts/install-deps.sh" run >&2
    mkdir -p "$build"
    touch "$checked"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTRILL_BUILD_TESTS=OFF \
        -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" --target vantrill vantrill-table >&2
echo "run.sh: built $build/app/vantrill and $build/app/vantrill-table" >&2
if [ "${1:-}" = table ]; then
    shift
    exec "$build/app/vantrill-table" "$@"
fi
exec "$build/app/vantrill" "$@"
