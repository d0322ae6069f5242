#!/usr/bin/env bash
# Puts the accuracy table into README.md: vantrill_accuracy compares the
# model's figures with the reference positions of modern ephemerides in
# tests/data/reference/sky-1900-2100.json, and the timing of its greatest
# elongations with the dense reference sky-2003-08-27-dense.json; what it
# prints replaces the lines between the README's accuracy-table markers.
# Nothing else in the file changes.
#
#   scripts/accuracy-table.sh [BUILD_DIR]   builds vantrill_accuracy in
#                                           BUILD_DIR (build/accuracy if
#                                           omitted) and rewrites the table
#   scripts/accuracy-table.sh --check TOOL  runs a built vantrill_accuracy
#                                           and fails unless README.md holds
#                                           the table it prints
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
readme=$repo/README.md
reference=$repo/tests/data/reference/sky-1900-2100.json
dense=$repo/tests/data/reference/sky-2003-08-27-dense.json
begin='<!-- accuracy-table:begin -->'
end='<!-- accuracy-table:end -->'

usage() {
    echo "usage: scripts/accuracy-table.sh [BUILD_DIR] | --check VANTRILL_ACCURACY" >&2
    exit 2
}

check=false
if [ "${1:-}" = "--check" ]; then
    check=true
    shift
    [ $# -eq 1 ] || usage
    tool=$1
else
    [ $# -le 1 ] || usage
    build=${1:-$repo/build/accuracy}
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$repo" -B "$build" -DVANTRILL_BUILD_WINDOW=OFF -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
    fi
    cmake --build "$build" -j 2 --target vantrill_accuracy
    tool=$build/tests/vantrill_accuracy
fi

begins=$(grep -nxF "$begin" "$readme" | cut -d: -f1)
ends=$(grep -nxF "$end" "$readme" | cut -d: -f1)
if [ "$(echo "$begins" | wc -w)" -ne 1 ] || [ "$(echo "$ends" | wc -w)" -ne 1 ] || [ "$begins" -ge "$ends" ]; then
    echo "accuracy-table: README.md must hold the begin and then the end marker of the accuracy table, each once on a line of its own" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" "$reference" "$dense" >"$work/table.md"

# The README with the lines between the markers replaced by the new table.
awk -v begin="$begin" -v end="$end" -v table="$work/table.md" '
    $0 == end { inside = 0 }
    !inside { print }
    $0 == begin {
        inside = 1
        while ((getline line < table) > 0) print line
    }
' "$readme" >"$work/README.md"

if $check; then
    if ! cmp -s "$work/README.md" "$readme"; then
        diff -u "$readme" "$work/README.md" >&2 || true
        echo "accuracy-table: README.md does not hold the current accuracy table" >&2
        echo "accuracy-table: run scripts/accuracy-table.sh and commit README.md" >&2
        exit 1
    fi
    echo "accuracy-table: README.md holds the current table"
else
    # Written in place, so that the file keeps its permissions.
    cat "$work/README.md" >"$readme"
    echo "accuracy-table: wrote the table into README.md"
fi
