#!/bin/sh
# Installs the Debian packages that building, running and testing Vantrill
# need, when any of them is missing: through apt-get as root, else through sudo.
set -eu

packages="build-essential cmake pkg-config libsdl2-dev libgtest-dev libgmock-dev
libbenchmark-dev xvfb xauth xdotool x11-apps x11-utils clang-14 libclang-rt-14-dev dpkg-dev file
liberfa-dev tzdata python3-ephem
emscripten node-acorn nodejs chromium python3"
# The browser page's test needs npm; some Node.js packages bring their own.
command -v npm >/dev/null 2>&1 || packages="$packages npm"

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
