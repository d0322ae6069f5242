#!/bin/sh
# The README's night plan is what vantrill-table prints for its command now.
# Usage: readme_night_example.sh README.md PATH-TO-VANTRILL-TABLE
set -u
readme="$1"
program="$2"
command="vantrill-table --site 52.52,13.405,34 --zone Europe/Berlin --night 2025-01-16"
expected="$(mktemp)"
actual="$(mktemp)"
trap 'rm -f "$expected" "$actual"' EXIT
# The indented block after the command, up to the first unindented line.
awk -v command="    $command" '
    found && /^[^ ]/ { exit }
    found { sub(/^    /, ""); print }
    $0 == command { found = 1; getline }
' "$readme" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$expected"
# shellcheck disable=SC2086
"$program" ${command#vantrill-table } >"$actual" || { echo "FAIL: the command failed"; exit 1; }
if ! diff -u "$expected" "$actual"; then
    echo "FAIL: the README's night plan differs from the output above"
    exit 1
fi
echo "1 passed, 0 failed"
