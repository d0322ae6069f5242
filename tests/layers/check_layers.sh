#!/bin/sh
# Reads every #include "folder/..." in the sources under SRC and fails on
# an include that breaks the layering: each folder may include only its own
# headers and those of the folders listed for it below. SDL and X11 headers
# may be included only in window/. A folder missing from the list fails too,
# so that a new one is placed in the layers when it is made.
#
#   check_layers.sh SRC          check the tree
#   check_layers.sh --self-test  check that the check refuses a wrong tree
set -u

allowed() {
    case "$1" in
        numeric)   echo "" ;;
        time)      echo "numeric" ;;
        text)      echo "time numeric" ;;
        screen)    echo "text time numeric" ;;
        platform)  echo "screen text time numeric" ;;
        script)    echo "platform screen text time numeric" ;;
        window)    echo "platform screen text time numeric" ;;
        web)       echo "platform screen text time numeric" ;;
        ephemeris) echo "time numeric" ;;
        site)      echo "time numeric" ;;
        precise)   echo "ephemeris site time numeric" ;;
        figures)   echo "ephemeris time text numeric" ;;
        view)      echo "figures ephemeris time screen text numeric" ;;
        moments)   echo "figures ephemeris time text numeric" ;;
        night)     echo "moments figures site ephemeris time text numeric" ;;
        table)     echo "night moments figures site precise ephemeris time text numeric" ;;
        driver)    echo "view figures screen ephemeris time text numeric" ;;
        *)         echo "?" ;;
    esac
}

check() {
    src=$1
    status=0
    for dir in "$src"/*/; do
        folder=$(basename "$dir")
        permitted=$(allowed "$folder")
        if [ "$permitted" = "?" ]; then
            echo "src/$folder: a folder the layers do not place; add it to $0"
            status=1
            continue
        fi
        for file in "$dir"*.hpp "$dir"*.cpp; do
            [ -e "$file" ] || continue
            name="src/$folder/$(basename "$file")"
            for used in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_0-9]*\)/.*|\1|p' "$file" | sort -u); do
                [ "$used" = "$folder" ] && continue
                case " $permitted " in
                    *" $used "*) ;;
                    *) echo "$name: includes $used/, which $folder/ may not use (it may use: ${permitted:-nothing})"
                       status=1 ;;
                esac
            done
            if [ "$folder" != window ] &&
               grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL|X11/)' "$file"; then
                echo "$name: includes SDL or X11, which only window/ may use"
                status=1
            fi
        done
    done
    return $status
}

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d) || exit 1
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/time" "$tree/view"
    printf '#include "time/a.hpp"\n#include "numeric/rounding.hpp"\n' > "$tree/time/b.cpp"
    if ! check "$tree" > /dev/null; then
        echo "self-test: a tree that keeps the layers was refused"
        exit 1
    fi
    printf '#include "view/draw_view.hpp"\n' > "$tree/time/c.hpp"
    out=$(check "$tree")
    if [ $? -eq 0 ] || [ "$out" != "src/time/c.hpp: includes view/, which time/ may not use (it may use: numeric)" ]; then
        echo "self-test: an upward include was not refused as it should be: $out"
        exit 1
    fi
    rm "$tree/time/c.hpp"
    printf '#include <SDL.h>\n' > "$tree/view/d.cpp"
    if check "$tree" > /dev/null; then
        echo "self-test: SDL outside window/ was not refused"
        exit 1
    fi
    rm "$tree/view/d.cpp"
    mkdir "$tree/gadgets"
    if check "$tree" > /dev/null; then
        echo "self-test: a folder outside the layers was not refused"
        exit 1
    fi
    echo "self-test passed"
    exit 0
fi

[ $# -eq 1 ] || { echo "usage: $0 SRC | --self-test" >&2; exit 2; }
check "$1" && echo "every include keeps the layers"
