#!/usr/bin/env bash
# Compares the desktop program's start-up to its main menu with that of a
# bare Qt Widgets window: both run headless RUNS times (default 15), each
# ending as soon as its first window is up, and the medians are compared.
# Fails when Rixam takes more than 1.5 times as long.
#
#   tools/startup-time.sh [RUNS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=${1:-15}
cmake --preset release >/dev/null
cmake --build --preset release --target rixam rixam-startup-minimal rixam_animations -j "$(nproc)" >/dev/null

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$data/runtime" HOME="$data/home"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"

# Milliseconds one run of "$@" takes, from start to end; a run that fails
# ends the measurement.
time_one() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "startup-time: $1 failed" >&2; exit 1; }
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

minimal=$(for _ in $(seq "$runs"); do time_one build/release/tools/startup/rixam-startup-minimal; done | median)
rixam=$(for _ in $(seq "$runs"); do
    RIXAM_QUIT_WHEN_SHOWN=1 time_one build/release/src/gui/rixam --dir "$data/rixam" --speech off
done | median)

echo "start-up, median of $runs runs: bare Qt window ${minimal} ms, Rixam's main menu ${rixam} ms"
awk -v r="$rixam" -v m="$minimal" 'BEGIN {
    ratio = r / m
    printf "ratio %.2f (at most 1.50)\n", ratio
    exit ratio > 1.5
}'
