#!/bin/sh
# Installs the Debian packages that Vantrill needs, when any of them is
# missing: through apt-get as root, else through sudo.
#   scripts/install-deps.sh run       what building and running both programs need
#   scripts/install-deps.sh package   that, and what making the Debian package needs
#   scripts/install-deps.sh           all of that, and what the tests, the benchmarks,
#                                     the browser page and the measuring scripts need
set -eu

# Building and running: the compiler and build tools, SDL (which brings the
# X11 headers the window reads), ERFA for the site's sky, and the time zone
# database that vantrill-table reads.
run_packages="build-essential cmake ninja-build pkg-config libsdl2-dev liberfa-dev tzdata"
# The Debian package: CPack reads the program's libraries with
# dpkg-shlibdeps (dpkg-dev), which uses file.
package_packages="dpkg-dev file"
# Testing and the rest: GoogleTest, Google Benchmark, a headless X server and
# its tools, clang for the fuzz targets, the packaging tools, PyEphem (which
# made the site's test data), emscripten, Node.js and Chromium for the page.
test_packages="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps
x11-utils clang-14 libclang-rt-14-dev python3-ephem emscripten node-acorn
nodejs chromium python3"

case "${1:-all}" in
    run) packages=$run_packages ;;
    package) packages="$run_packages $package_packages" ;;
    all)
        packages="$run_packages $package_packages $test_packages"
        # The browser page's test needs npm; some Node.js packages bring their own.
        command -v npm >/dev/null 2>&1 || packages="$packages npm"
        ;;
    *)
        echo "usage: scripts/install-deps.sh [run|package]" >&2
        exit 2
        ;;
esac

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "vantrill: these packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi

echo "Installing:$missing"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
