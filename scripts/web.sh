#!/bin/sh
# Builds the browser page with emscripten (into build/web/page) and serves it
# on the loopback with Python's web server, printing the address.
#
#   scripts/web.sh               build, then serve until interrupted
#   scripts/web.sh --build-only  build only
#
# PORT (default 8000) chooses the port. The page is the whole of
# build/web/page: copy that folder to any static web host to publish it.
set -eu
cd "$(dirname "$0")/.."

build_only=0
case "${1:-}" in
    --build-only) build_only=1 ;;
    "") ;;
    *) echo "usage: scripts/web.sh [--build-only]" >&2; exit 2 ;;
esac
port=${PORT:-8000}
case "$port" in
    ''|*[!0-9]*) echo "scripts/web.sh: PORT=\"$port\" is not a port number" >&2; exit 2 ;;
esac

scripts/install-deps.sh
# emscripten's optimiser runs on Node.js and needs Debian's acorn module,
# which a Node.js from elsewhere does not look for by itself.
if [ -d /usr/share/nodejs ]; then
    NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    export NODE_PATH
fi
scripts/web-erfa-source.sh build/web/erfa-source
emcmake cmake -S . -B build/web -DVANTRILL_BUILD_WINDOW=OFF -DVANTRILL_BUILD_TESTS=OFF \
    -DVANTRILL_ERFA_SOURCE_DIR="$(pwd)/build/web/erfa-source" \
    -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/web -j 4 --target vantrill-page
[ "$build_only" -eq 1 ] && exit 0

echo "Vantrill in a browser: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web/page "$port"
