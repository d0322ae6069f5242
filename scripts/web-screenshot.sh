#!/bin/sh
# Makes the README's screenshot of the browser page again
# (docs/screenshots/browser.png), taken from headless Chromium: builds the
# page (scripts/web.sh --build-only), serves it on the loopback and runs
# tests/web/browser_screenshot.mjs.
#
#   scripts/web-screenshot.sh
set -eu
cd "$(dirname "$0")/.."
# shellcheck source=../tests/web/page_server.sh
. tests/web/page_server.sh

scripts/web.sh --build-only >/dev/null
browser_setup || { echo "web-screenshot: cannot run" >&2; exit 1; }
node_modules_setup tests/web || { echo "web-screenshot: npm ci failed" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
    stop_page_server
    rm -rf "$work"
}
trap cleanup EXIT
start_page_server build/web/page "$work" || { echo "web-screenshot: $page_server_problem" >&2; exit 1; }

mkdir "$work/run"
PAGE_URL="$page_url" CHROMIUM="$chromium" NO_SANDBOX=$no_sandbox WORK="$work/run" \
    OUTPUT="$(pwd)/docs/screenshots/browser.png" node tests/web/browser_screenshot.mjs
echo "wrote docs/screenshots/browser.png"
