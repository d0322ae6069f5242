#!/bin/sh
# Measures the CPU that the browser page uses in the telescope view, while it
# follows the clock or, with --animate, while it animates: headless
# Chromium's processes over ten seconds, as a percentage of one core
# (tests/web/idle_cpu.mjs says how). Builds the page first (scripts/web.sh
# --build-only) and serves it on the loopback. With --bare, the same for a
# bare canvas of the picture's size that changes two small rectangles every
# frame: what the browser itself takes to show 60 new pictures a second.
#
#   scripts/measure-web-cpu.sh [--animate | --bare] [WxH]
#
# WxH is the browser's window (1024x768 unless given; 1920x1080 stands for a
# full-screen page on a 1920 x 1080 monitor).
set -eu
cd "$(dirname "$0")/.."
usage="usage: scripts/measure-web-cpu.sh [--animate | --bare] [WxH]"
animate=0
bare=0
case "${1:-}" in
    --animate) animate=1; shift ;;
    --bare) bare=1; shift ;;
esac
size=${1:-1024x768}
case "$size" in
    [0-9]*x[0-9]*) ;;
    *) echo "$usage" >&2; exit 2 ;;
esac
width=${size%x*}
height=${size#*x}
case "$width$height" in
    *[!0-9]*) echo "$usage" >&2; exit 2 ;;
esac
# shellcheck source=../tests/web/page_server.sh
. tests/web/page_server.sh

serve_built_page measure-web-cpu
run_page_script tests/web/idle_cpu.mjs ANIMATE="$animate" BARE="$bare" WIDTH="$width" HEIGHT="$height"
