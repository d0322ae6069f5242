#!/bin/sh
# Makes the README's screenshots of the browser page again
# (docs/screenshots/browser.png, phone.png, planner.png, planner-finder.png
# and night-mode.png),
# taken from headless Chromium: builds the page (scripts/web.sh
# --build-only), serves it on the loopback and runs
# tests/web/browser_screenshot.mjs.
#
#   scripts/web-screenshot.sh
set -eu
cd "$(dirname "$0")/.."
# shellcheck source=../tests/web/page_server.sh
. tests/web/page_server.sh

serve_built_page web-screenshot
run_page_script tests/web/browser_screenshot.mjs OUTPUT_DIR="$(pwd)/docs/screenshots"
echo "wrote docs/screenshots/browser.png, phone.png, planner.png, planner-finder.png and night-mode.png"
