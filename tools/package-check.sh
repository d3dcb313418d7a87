#!/usr/bin/env bash
# Builds the Debian package from the release preset, installs it with apt,
# checks the installed programs and files, and removes it again: what a user
# does with the package, from installing to removing. Needs root or sudo.
#
# A user's files (what they taught Rix, the people he saved, the settings)
# live in their home and must survive the removal; a scratch home stands in
# for it here.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "package-check: need root or sudo to install the package" >&2; exit 1; }
    sudo=(sudo)
fi

fail() {
    echo "package-check: $*" >&2
    exit 1
}

app_id=org.rixam.Rixam
version=$(sed -nE 's/^ +VERSION ([0-9.]+)$/\1/p' CMakeLists.txt | head -1)
[ -n "$version" ] || fail "no version in CMakeLists.txt"

# The package, from a release build.
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
rm -f build/release/rixam_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(echo build/release/rixam_"$version"_*.deb)
[ -f "$deb" ] || fail "cpack made no package rixam_${version}_*.deb"
echo "package-check: $(basename "$deb")"
dpkg-deb --field "$deb" Depends Recommends Section
# Debian's own checks of a package.
lintian --fail-on error,warning "$deb" || fail "lintian finds fault with $(basename "$deb")"

# The animations' decoder module brings ffmpeg's libraries in as dependencies.
dpkg-deb --field "$deb" Depends | grep -q libavcodec || fail "the package does not depend on libavcodec"
# Espeak-ng is only recommended: the programs open it at run time.
dpkg-deb --field "$deb" Depends | grep -q espeak && fail "espeak-ng must not be a dependency"
dpkg-deb --field "$deb" Recommends | grep -q libespeak-ng1 || fail "libespeak-ng1 is not recommended"

if dpkg-query -W -f='${Status}' rixam 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq rixam >/dev/null
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "./$deb" >/dev/null
[ "$(dpkg-query -W -f='${Version}' rixam)" = "$version" ] || fail "the installed version is not $version"

# The installed files, in the places Debian and freedesktop.org expect.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
installed=(
    /usr/bin/rixam
    /usr/bin/rixam-cli
    "/usr/lib/$multiarch/rixam/librixam-flic.so"
    /usr/share/doc/rixam/changelog.gz
    /usr/share/rixam/RIXINTRO.FLI
    /usr/share/rixam/RIXMENU.FLI
    /usr/share/rixam/rixam-help.html
    /usr/share/applications/$app_id.desktop
    /usr/share/metainfo/$app_id.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/$app_id.svg
    /usr/share/man/man1/rixam.1.gz
    /usr/share/man/man1/rixam-cli.1.gz
    /usr/share/doc/rixam/copyright
)
for size in 16 32 48 64 128 256; do
    installed+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${installed[@]}"; do
    [ -s "$file" ] || fail "$file is not installed"
done
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ "$(od -An -j16 -N8 --endian=big -tu4 "$png" | tr -s ' ')" = " $size $size" ] \
        || fail "$png is not $size x $size pixels"
done
desktop-file-validate "/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
[ "$(command -v "${exec_line%% *}")" = /usr/bin/rixam ] || fail "the desktop entry does not start /usr/bin/rixam"

# The installed programs run, with a scratch home for the user's files.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
run() {
    env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$home/run" "$@"
}
mkdir -m 700 "$home/run"
[ "$(run rixam-cli --version)" = "rixam-cli $version" ] || fail "rixam-cli --version does not say $version"
[ "$(run rixam --version 2>/dev/null)" = "rixam $version" ] || fail "rixam --version does not say $version"
printf 'hello\n' | run rixam-cli chat --json --dir "$(mktemp -d -p "$home")" | grep -q '"display"' \
    || fail "rixam-cli chat gave no answer"
run rixam-cli teach "ARE YOU INSTALLED" "YES, IN /USR" >/dev/null
printf 'ARE YOU INSTALLED\n' | run rixam-cli chat --json | grep -q 'YES, IN /USR' \
    || fail "rixam-cli chat did not use what it was taught"
mkdir -p "$home/.config/rixam"
echo '{"speech": false}' >"$home/.config/rixam/settings.json"
[ -s "$home/.local/share/rixam/LEARN.DAT" ] || fail "rixam-cli did not keep what it was taught in ~/.local/share/rixam"
# The desktop program reads its animations from the installed data files,
# with the installed decoder.
if command -v strace >/dev/null; then
    run timeout 5 strace -f -e trace=openat -o "$home/trace" rixam >/dev/null 2>&1 || true
    grep -q '"/usr/share/rixam/RIXINTRO.FLI".* = [0-9]' "$home/trace" \
        || fail "rixam did not open /usr/share/rixam/RIXINTRO.FLI"
    grep -q "\"/usr/bin/../lib/$multiarch/rixam/librixam-flic.so\".* = [0-9]" "$home/trace" \
        || fail "rixam did not open its decoder in /usr/lib/$multiarch/rixam"
fi
for page in rixam rixam-cli; do
    [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man does not find $page(1)"
    # Formatted as a reader sees it, with the formatter's warnings on.
    manual=$(MANWIDTH=80 man --warnings -P cat "$page" 2>"$home/man-warnings") || fail "man cannot show $page(1)"
    [ ! -s "$home/man-warnings" ] || { cat "$home/man-warnings" >&2; fail "man warns about $page(1)"; }
    grep -q "^NAME" <<<"$manual" && grep -q -- "--dir" <<<"$manual" || fail "$page(1) shows no NAME or --dir"
done
# Every window of the installed program, started by the desktop entry's
# command and driven as a screen reader drives it: under a virtual X server
# and on a session bus of the walk's own, with a runtime directory of its
# own (a copy of Rixam that the user has open is never met), over the
# accessibility bus; the detailed help goes to a stand-in viewer.
# shellcheck disable=SC2086
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 python3 tools/atspi-check.py --home "$home" --walk $exec_line \
    >"$home/walk" 2>&1 || { grep -v '^ALSA' "$home/walk" >&2; fail "the AT-SPI walk through the installed rixam failed"; }
echo "package-check: AT-SPI walk through the installed rixam: $(grep -c '^ok' "$home/walk") steps ok"
user_files=$(cd "$home" && find .local/share/rixam .config/rixam -type f -exec sha256sum {} + | sort)

# Removing the package takes its files and leaves the user's.
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq rixam >/dev/null
for file in "${installed[@]}"; do
    [ ! -e "$file" ] || fail "$file is left after removing the package"
done
[ ! -e /usr/share/rixam ] || fail "/usr/share/rixam is left after removing the package"
[ "$(cd "$home" && find .local/share/rixam .config/rixam -type f -exec sha256sum {} + | sort)" = "$user_files" ] \
    || fail "removing the package changed the user's files"
echo "package-check: installed, ran and removed $(basename "$deb"); the user's files are untouched"
