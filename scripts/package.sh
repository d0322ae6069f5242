#!/bin/sh
# Makes the Debian package of both programs and says where it is:
#   scripts/package.sh [BUILD_DIR]     (default: build/package)
# then, as root:  apt install ./build/package/vantrill_<version>_<arch>.deb
# Installs what building and packaging need when it is missing. The last
# line on standard output is the package's path, for scripts.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/package}
mkdir -p "$build"
build=$(cd "$build" && pwd)
"$repo/scripts/install-deps.sh" package >&2
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTRILL_BUILD_TESTS=OFF \
    -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" >&2
rm -f "$build"/vantrill_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
for deb in "$build"/vantrill_*.deb; do
    [ -f "$deb" ] || { echo "package.sh: cpack made no package in $build" >&2; exit 1; }
    echo "package.sh: made the package; install it with: apt install $deb" >&2
    echo "$deb"
done
