#!/bin/sh
# Measures how closely the browser page shows the picture at six window
# sizes, against nearest-pixel scaling alone (tests/web/scaling.mjs says
# how). Builds the page first (scripts/web.sh --build-only) and serves it on
# the loopback.
#
#   scripts/measure-web-scaling.sh
set -eu
cd "$(dirname "$0")/.."
# shellcheck source=../tests/web/page_server.sh
. tests/web/page_server.sh

scripts/web.sh --build-only >/dev/null
browser_setup || { echo "measure-web-scaling: cannot run" >&2; exit 1; }
node_modules_setup tests/web || { echo "measure-web-scaling: npm ci failed" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
    stop_page_server
    rm -rf "$work"
}
trap cleanup EXIT
start_page_server build/web/page "$work" || { echo "measure-web-scaling: $page_server_problem" >&2; exit 1; }

mkdir "$work/run"
PAGE_URL="$page_url" CHROMIUM="$chromium" NO_SANDBOX=$no_sandbox WORK="$work/run" \
    node tests/web/scaling.mjs
