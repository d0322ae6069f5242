# shellcheck shell=sh
# The bookkeeping of vantrill-table's command-line checks; sourced by them,
# not run.
#
#   scratch            a new temporary folder, removed when the script exits
#   fail WORDS...      says "FAIL: WORDS" and counts the failed check; the
#                      script goes on with the next
#   end_checks WHAT    ends the script: with "N failed" and status 1 when a
#                      check failed, else with "all WHAT checks passed"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

end_checks() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failed"
        exit 1
    fi
    echo "all $1 checks passed"
    exit 0
}
