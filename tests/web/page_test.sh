#!/bin/sh
# The browser page's test: serves the built page on the loopback, drives it
# in headless Chromium (tests/web/page_test.mjs, through puppeteer-core) and
# compares its canvas with the script display's snapshots.
#
#   tests/web/page_test.sh PAGE_DIR PROGRAM CANVAS_COMPARE
#
# PAGE_DIR is the built page (build/web/page), PROGRAM the native vantrill
# and CANVAS_COMPARE the comparison tool, both from a native build; the
# planner's plans are compared with the vantrill-table beside PROGRAM.
# puppeteer-core is installed from tests/web/package-lock.json by npm ci,
# from npm's cache when there is no network; an installation of that lock
# file already there is used as it is.
set -eu

if [ $# -ne 3 ]; then
    echo "usage: tests/web/page_test.sh PAGE_DIR PROGRAM CANVAS_COMPARE" >&2
    exit 2
fi
page_dir=$1
program=$2
canvas_compare=$3
table="$(dirname "$program")/vantrill-table"
[ -x "$table" ] || { echo "page test: no vantrill-table beside $program" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=page_server.sh
. "$here/page_server.sh"

browser_setup || { echo "page test: cannot run" >&2; exit 1; }
[ -f "$page_dir/index.html" ] && [ -f "$page_dir/vantrill.wasm" ] ||
    { echo "page test: no built page in $page_dir" >&2; exit 1; }
node_modules_setup "$here" || { echo "page test: npm ci failed" >&2; exit 1; }

begin_page_run "page test" "$page_dir"
run_page_script "$here/page_test.mjs" PROGRAM="$program" TABLE="$table" CANVAS_COMPARE="$canvas_compare"
