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

serve_built_page measure-web-scaling
run_page_script tests/web/scaling.mjs
