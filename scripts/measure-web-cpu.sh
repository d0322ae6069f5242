#!/bin/sh
# Measures the CPU that the browser page uses while it follows the clock in
# the telescope view: headless Chromium's processes over ten seconds, as a
# percentage of one core (tests/web/idle_cpu.mjs says how). Builds the page
# first (scripts/web.sh --build-only) and serves it on the loopback.
#
#   scripts/measure-web-cpu.sh
set -eu
cd "$(dirname "$0")/.."

scripts/web.sh --build-only >/dev/null
chromium=$(command -v chromium || true)
[ -n "$chromium" ] || { echo "measure-web-cpu: chromium is not installed" >&2; exit 1; }
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
    (cd tests/web && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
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

python3 -u -m http.server --bind 127.0.0.1 --directory build/web/page 0 >"$work/server.out" 2>/dev/null &
server_pid=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/^Serving HTTP on [0-9.]* port \([0-9]*\) .*/\1/p' "$work/server.out")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "measure-web-cpu: the web server did not start" >&2; exit 1; }

no_sandbox=0
[ "$(id -u)" -eq 0 ] && no_sandbox=1
mkdir "$work/run"
PAGE_URL="http://127.0.0.1:$port/" CHROMIUM="$chromium" NO_SANDBOX=$no_sandbox WORK="$work/run" \
    node tests/web/idle_cpu.mjs
