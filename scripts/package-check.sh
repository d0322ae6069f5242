#!/usr/bin/env bash
# Makes the Debian package with scripts/package.sh, as a user would, in its
# own build directory, installs that file with apt as the README says, runs
# both installed programs (their versions, a table, and a headless session
# with the script display), and removes the package again, so that the
# machine is left as it was. Needs root or sudo.
#   scripts/package-check.sh [BUILD_DIR]     (default: build/package)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/package}
package=vantrill

fail() {
    echo "package-check: $*" >&2
    exit 1
}

for tool in dpkg dpkg-deb apt-get; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    fail "installing a package needs root or sudo"
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    fail "the $package package is installed already; remove it first (dpkg -r $package)"
fi

echo "package-check: making the package in $build"
deb=$("$repo/scripts/package.sh" "$build" | tail -n 1)
[ -f "$deb" ] || fail "scripts/package.sh made no package in $build"
echo "package-check: made $(basename "$deb")"

version=$(dpkg-deb --field "$deb" Version)
depends=$(dpkg-deb --field "$deb" Depends)
echo "package-check: Depends: $depends"
case "$depends" in
    *libc6*) ;;
    *) fail "the package depends on no C library: dpkg-shlibdeps did not run" ;;
esac
[ "$(dpkg-deb --field "$deb" Section)" = science ] || fail "the package's section is not science"
contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/vantrill ./usr/bin/vantrill-table ./usr/share/applications/vantrill.desktop \
    ./usr/share/icons/hicolor/scalable/apps/vantrill.svg \
    ./usr/share/icons/hicolor/16x16/apps/vantrill.png \
    ./usr/share/icons/hicolor/256x256/apps/vantrill.png \
    ./usr/share/man/man1/vantrill.1.gz ./usr/share/man/man1/vantrill-table.1.gz \
    ./usr/share/doc/vantrill/copyright; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vantrill/copyright | grep -qF "You may not modify Vantrill." ||
    fail "the package's copyright file does not carry the licence's terms"

installed=false
remove_package() {
    if $installed; then
        "${as_root[@]}" dpkg -r "$package" >/dev/null
        echo "package-check: removed the package"
    fi
}
trap remove_package EXIT

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
installed=true
echo "package-check: installed the package"
program=/usr/bin/vantrill

# Run from a neutral folder with only the variables that the check sets, so
# that nothing from the build tree or the caller's settings is used.
run_installed() {
    (cd / && env -u VANTRILL_DISPLAY -u VANTRILL_CLOCK -u VANTRILL_SNAP_DIR "$@")
}

reported=$(run_installed "$program" --version) || fail "vantrill --version failed"
[ "$reported" = "vantrill $version" ] ||
    fail "vantrill --version says '$reported', the package is version $version"
reported=$(run_installed /usr/bin/vantrill-table --version) || fail "vantrill-table --version failed"
[ "$reported" = "vantrill-table $version" ] ||
    fail "vantrill-table --version says '$reported', the package is version $version"
# A table of the installed tool: the panel's figures of 2003-08-27 12:40 UT.
table=$(run_installed /usr/bin/vantrill-table --from 2003-08-27T12:40 --to 2003-08-27T12:40) ||
    fail "vantrill-table's table failed"
grep -q "^2003-08-27T12:40 " <<<"$table" || fail "vantrill-table's row is missing: $table"

# A headless session: the key that ends the usage agreement, then the script
# is used up at the first date entry and the program ends as with q. The last
# screen is the introduction, offering the clock's year.
session=$(printf '{enter}' |
    run_installed VANTRILL_DISPLAY=script VANTRILL_CLOCK=2003-08-27T10:00:00 "$program") ||
    fail "the scripted session ended with status $?"
[ "$(wc -l <<<"$session")" -eq 25 ] || fail "the scripted session's screen is not 25 lines: $session"
grep -q "Vantrill" <<<"$session" || fail "the introduction's title is missing: $session"
grep -qF "Year ( 2003 )?" <<<"$session" || fail "the year entry is missing: $session"

echo "package-check: vantrill $version from the package ran as expected"
