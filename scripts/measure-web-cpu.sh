#!/bin/sh
# Measures the CPU that the browser page uses in the telescope view, while it
# follows the clock or, with --animate, while it animates: headless
# Chromium's processes over ten seconds, as a percentage of one core
# (tests/web/idle_cpu.mjs says how). Builds the page first (scripts/web.sh
# --build-only) and serves it on the loopback.
#
#   scripts/measure-web-cpu.sh [--animate] [WxH]
#
# WxH is the browser's window (1024x768 unless given; 1920x1080 stands for a
# full-screen page on a 1920 x 1080 monitor).
set -eu
cd "$(dirname "$0")/.."
animate=0
if [ "${1:-}" = "--animate" ]; then
    animate=1
    shift
fi
size=${1:-1024x768}
case "$size" in
    [0-9]*x[0-9]*) ;;
    *) echo "usage: scripts/measure-web-cpu.sh [--animate] [WxH]" >&2; exit 2 ;;
esac
width=${size%x*}
height=${size#*x}
case "$width$height" in
    *[!0-9]*) echo "usage: scripts/measure-web-cpu.sh [--animate] [WxH]" >&2; exit 2 ;;
esac
# shellcheck source=../tests/web/page_server.sh
. tests/web/page_server.sh

serve_built_page measure-web-cpu
run_page_script tests/web/idle_cpu.mjs ANIMATE="$animate" WIDTH="$width" HEIGHT="$height"
