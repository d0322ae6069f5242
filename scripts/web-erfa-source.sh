#!/bin/sh
# Fetches ERFA's C source, which the page's build compiles to WebAssembly
# (liberfa-dev brings only the library built for this machine): Debian's
# source package of the ERFA that liberfa-dev is built from, through
# apt-get source, which checks its files against the archive's signed
# index. Adds a deb-src entry for bookworm's main to apt's sources
# (/etc/apt/sources.list.d/vantrill-deb-src.sources) when apt has none.
#
#   scripts/web-erfa-source.sh DIR   unpacks the source into DIR, unless
#                                    DIR holds it already
set -eu
if [ $# -ne 1 ]; then
    echo "usage: scripts/web-erfa-source.sh DIR" >&2
    exit 2
fi
destination=$1
[ -f "$destination/src/erfa.h" ] && exit 0

version=$(dpkg-query -W -f='${source:Version}' liberfa-dev 2>/dev/null || true)
[ -n "$version" ] || { echo "web-erfa-source: liberfa-dev is not installed" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    as_root="none"
fi

if ! apt-get source --print-uris "erfa=$version" >/dev/null 2>&1; then
    [ "$as_root" != none ] ||
        { echo "web-erfa-source: apt has no source entry, and neither root nor sudo is available to add one" >&2; exit 1; }
    echo "Adding Debian's bookworm sources (deb-src) to apt, for ERFA's source"
    $as_root sh -c 'cat > /etc/apt/sources.list.d/vantrill-deb-src.sources' <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
fi

mkdir -p "$(dirname "$destination")"
fetch=$(mktemp -d "$(dirname "$destination")/erfa-fetch.XXXXXX")
trap 'rm -rf "$fetch"' EXIT
(cd "$fetch" && apt-get source -qq --only-source "erfa=$version" 2>&1 | grep -v '^W: Download is performed unsandboxed' >&2 || true)
unpacked=$(find "$fetch" -mindepth 1 -maxdepth 1 -type d -name 'erfa-*')
[ -n "$unpacked" ] && [ -f "$unpacked/src/erfa.h" ] ||
    { echo "web-erfa-source: apt-get source erfa=$version gave no ERFA source" >&2; exit 1; }
rm -rf "$destination"
mv "$unpacked" "$destination"
echo "ERFA $version's source in $destination"
