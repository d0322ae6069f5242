#!/bin/sh
# The browser page's test: serves the built page on the loopback, drives it
# in headless Chromium (tests/web/page_test.mjs, through puppeteer-core) and
# compares its canvas with the script display's snapshots.
#
#   tests/web/page_test.sh PAGE_DIR PROGRAM CANVAS_COMPARE
#
# PAGE_DIR is the built page (build/web/page), PROGRAM the native vantrill
# and CANVAS_COMPARE the comparison tool, both from a native build.
# puppeteer-core is installed from tests/web/package-lock.json by npm ci,
# from npm's cache when there is no network; a complete installation that is
# already there is used as it is.
set -eu

if [ $# -ne 3 ]; then
    echo "usage: tests/web/page_test.sh PAGE_DIR PROGRAM CANVAS_COMPARE" >&2
    exit 2
fi
page_dir=$1
program=$2
canvas_compare=$3
here=$(cd "$(dirname "$0")" && pwd)

for tool in node npm python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "page test: $tool is not installed" >&2; exit 1; }
done
chromium=$(command -v chromium || true)
[ -n "$chromium" ] || { echo "page test: chromium is not installed" >&2; exit 1; }
[ -f "$page_dir/index.html" ] && [ -f "$page_dir/vantrill.wasm" ] ||
    { echo "page test: no built page in $page_dir" >&2; exit 1; }

# npm ci only when the installed modules are not those of the lock file.
installed="$here/node_modules/.package-lock.json"
if [ ! -f "$installed" ] || ! cmp -s "$here/package-lock.json" "$here/node_modules/.lock-copy"; then
    (cd "$here" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
    cp "$here/package-lock.json" "$here/node_modules/.lock-copy"
fi

work=$(mktemp -d)
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Port 0: the server takes a free port and names it in its first line.
python3 -u -m http.server --bind 127.0.0.1 --directory "$page_dir" 0 >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/^Serving HTTP on [0-9.]* port \([0-9]*\) .*/\1/p' "$work/server.out")
    [ -n "$port" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$port" ] || { echo "page test: the web server did not start" >&2; cat "$work/server.err" >&2; exit 1; }

no_sandbox=0
[ "$(id -u)" -eq 0 ] && no_sandbox=1
mkdir "$work/run"
PAGE_URL="http://127.0.0.1:$port/" CHROMIUM="$chromium" NO_SANDBOX=$no_sandbox \
    PROGRAM="$program" CANVAS_COMPARE="$canvas_compare" WORK="$work/run" \
    node "$here/page_test.mjs"
