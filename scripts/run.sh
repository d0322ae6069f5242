#!/bin/sh
# Installs what is missing, builds both programs in build/release/app/
# (vantrill and vantrill-table) and runs one of them:
#   scripts/run.sh [ARGS]          vantrill in a window (ARGS: -h, --help, --version)
#   scripts/run.sh table [ARGS]    vantrill-table with ARGS (--help tells them all)
# Everything but the program's own output goes to standard error, so that
# `scripts/run.sh table ... > chart.svg` writes the chart alone. The program
# runs in the folder this script was started from.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build/release"
"$repo/scripts/install-deps.sh" >&2
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTRILL_BUILD_TESTS=OFF \
    -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target vantrill vantrill-table >&2
echo "run.sh: built $build/app/vantrill and $build/app/vantrill-table" >&2
if [ "${1:-}" = table ]; then
    shift
    exec "$build/app/vantrill-table" "$@"
fi
exec "$build/app/vantrill" "$@"
