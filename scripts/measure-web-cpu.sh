#!/bin/sh
# Measures the CPU that the browser page uses while it follows the clock in
# the telescope view: headless Chromium's processes over ten seconds, as a
# percentage of one core (tests/web/idle_cpu.mjs says how). Builds the page
# first (scripts/web.sh --build-only) and serves it on the loopback.
#
#   scripts/measure-web-cpu.sh
set -eu
cd "$(dirname "$0")/.."
# shellcheck source=../tests/web/page_server.sh
. tests/web/page_server.sh

serve_built_page measure-web-cpu
run_page_script tests/web/idle_cpu.mjs
