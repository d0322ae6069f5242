#!/bin/sh
# Installs what is missing, builds the benchmarks optimised in build/bench
# and runs them; arguments go to Google Benchmark, for example
#   scripts/bench.sh --benchmark_filter=oneRow
# Works on a fresh clone: it needs no other build.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build/bench"
"$repo/scripts/install-deps.sh" >&2
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTRILL_BUILD_TESTS=OFF \
    -DVANTRILL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target vantrill_bench >&2
exec "$build/bench/vantrill_bench" "$@"
