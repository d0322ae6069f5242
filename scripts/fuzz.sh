#!/bin/sh
# Builds the fuzz targets with clang-14 under AddressSanitizer and
# UndefinedBehaviorSanitizer (assertions kept on, and the standard library's
# bounds checks), then runs each on a copy of its seed corpus for
# FUZZ_SECONDS seconds (35 unless set), the two small zone readers for half
# of that each: under four minutes in all by default, so that CI stays
# within 20 minutes on two cores. Fails on the first finding;
# the input that caused it is left in build/fuzz/findings/<target>/.
set -eu
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-35}"
build=build/fuzz

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g" -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
    -DVANTRILL_FUZZ=ON -DVANTRILL_SANITIZE=ON -DVANTRILL_BUILD_TESTS=OFF \
    -DVANTRILL_BUILD_BENCHMARKS=OFF -DVANTRILL_BUILD_WINDOW=OFF >/dev/null
cmake --build "$build" -j 2 --target fuzz_number_entry fuzz_program fuzz_computation \
    fuzz_zone_file fuzz_zone_rule

# Longest input of each target: whole runs of the program cost far more than
# a line entry or one computation.
max_len() {
    case "$1" in
    program) echo 1024 ;;
    zone_rule) echo 128 ;;
    *) echo 4096 ;;
    esac
}

# Seconds for each target: the zone readers are small and fast, and find
# in half the time what the others need all of it for.
run_seconds() {
    case "$1" in
    zone_file | zone_rule) echo $(((seconds + 1) / 2)) ;;
    *) echo "$seconds" ;;
    esac
}

for target in number_entry program computation zone_file zone_rule; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    rm -rf "$corpus" "$findings"
    mkdir -p "$corpus" "$findings"
    cp fuzz/corpus/"$target"/* "$corpus"/
    dictionary=""
    if [ -f fuzz/"$target".dict ]; then
        dictionary="-dict=fuzz/$target.dict"
    fi
    echo "== fuzz_$target for $(run_seconds "$target") s"
    log="$findings/log.txt"
    status=0
    "$build/fuzz/fuzz_$target" -max_total_time="$(run_seconds "$target")" -max_len="$(max_len "$target")" \
        -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        $dictionary "$corpus" >"$log" 2>&1 || status=$?
    grep -E '^stat::number_of_executed_units|^Done' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "fuzz_$target: a finding, see $findings" >&2
        exit 1
    fi
done
echo "== fuzzing found nothing"
