#!/bin/sh
# Checks that vantrill-table links neither the emulated screen nor SDL: the
# libraries the build links it with (LIBRARIES, a CMake list) hold no
# vantrill_screen and no SDL, and ldd names no libSDL. The tables need the
# panel's figures, not the panel.
#   table_links.sh PROGRAM LIBRARIES
set -u
program=$1
libraries=$2
status=0
for library in $(echo "$libraries" | tr ';' ' '); do
    case "$library" in
        vantrill_screen | vantrill_platform | vantrill_view | SDL2* | *SDL*)
            echo "vantrill-table is linked with $library"
            status=1 ;;
    esac
done
if ldd "$program" | grep -qi 'libSDL'; then
    echo "$program loads SDL:"
    ldd "$program" | grep -i 'libSDL'
    status=1
fi
[ $status -eq 0 ] && echo "vantrill-table links: $libraries"
exit $status
