#!/bin/sh
# Installs what is missing, then builds and runs every test: a build with
# warnings as errors, the browser page in headless Chromium, the same tests
# under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a bounded time each, and
# the Debian package installed and run.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

echo "== build and test (warnings are errors)"
cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRILL_WERROR=ON >/dev/null
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci -j "$jobs" --output-on-failure --timeout 600

echo "== the page in a browser (emscripten, headless Chromium)"
scripts/web.sh --build-only
tests/web/page_test.sh build/web/page build/ci/app/vantrill build/ci/tests/canvas_compare

echo "== build and test under the sanitizers"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTRILL_WERROR=ON \
    -DVANTRILL_SANITIZE=ON -DVANTRILL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -j "$jobs" --output-on-failure --timeout 900

if [ -x scripts/fuzz.sh ]; then
    echo "== fuzz targets"
    scripts/fuzz.sh
fi

if [ -x scripts/package-check.sh ]; then
    echo "== Debian package"
    scripts/package-check.sh
fi
echo "== all tests passed"
