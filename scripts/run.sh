#!/bin/sh
# Installs what is missing, builds Vantrill and starts it in a window.
# Arguments are passed to the program (--help, --version).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVANTRILL_BUILD_TESTS=OFF \
    -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target vantrill
exec build/release/app/vantrill "$@"
