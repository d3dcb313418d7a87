#!/usr/bin/env bash
# Takes the README's screenshots afresh from the program itself, into
# docs/screenshots/: builds what is needed, then runs without a display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug --target rixam-screenshots rixam_animations -j "$(nproc)"
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen build/debug/tools/screenshots/rixam-screenshots docs/screenshots build/debug/src/gui
