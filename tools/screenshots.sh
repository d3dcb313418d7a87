#!/usr/bin/env bash
# Takes the README's screenshots afresh from the program itself, into
# docs/screenshots/: builds what is needed, then runs without a display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug --target rixam-screenshots rixam_animations -j "$(nproc)"
mkdir -p docs/screenshots
# A home and runtime directory of its own, so it never meets a running copy.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen build/debug/tools/screenshots/rixam-screenshots docs/screenshots build/debug/src/gui
