#!/usr/bin/env bash
# Compares the desktop program's start-up to its main menu with that of a
# bare Qt Widgets window: both run headless RUNS times (default 15), each
# ending as soon as its first window is up, and the medians are compared,
# Rixam's with an empty data directory and with 1,000,000 entries taught.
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
# A home and a runtime directory of its own, no display and no session bus:
# the runs neither meet nor disturb a copy of Rixam the user has open.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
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

# A LEARN.DAT of 1,000,000 entries (about 90 MB) of chat words, as the
# benchmarks use: the start must not wait for it.
mkdir -p "$data/large"
python3 - "$data/large/LEARN.DAT" <<'PYTHON'
import random, sys
words = ("I YOU ME MY YOUR A THE IS ARE AM DOG CAT PUPPY RAIN RAINY DAY DAYS FOOD DRINK BEACH HOW WHAT WHY "
         "WHEN LIKE LOVE HATE HAVE DO GO SAD MAD HAPPY SMART FUNNY TOMORROW TODAY NIGHT MUSIC SCHOOL FRIEND "
         "MOTHER FATHER SISTER BROTHER GAME BOOK MOVIE TV CAR WORK HOME SLEEP DREAM TALK TELL THINK KNOW WANT "
         "NEED GOOD BAD BIG LITTLE").split()
rng = random.Random(7)
say = lambda least, most: " ".join(rng.choice(words) for _ in range(rng.randint(least, most)))
with open(sys.argv[1], "w", newline="") as out:
    for i in range(1_000_000):
        phrase = i % 2 == 0
        out.write("%s\r\n%s\r\n%s #%d\r\n" % ("True" if phrase else "False",
                                                 say(1, 4) if phrase else say(4, 12), say(4, 15), i))
PYTHON

minimal=$(for _ in $(seq "$runs"); do time_one build/release/tools/startup/rixam-startup-minimal; done | median)
empty=$(for _ in $(seq "$runs"); do
    RIXAM_QUIT_WHEN_SHOWN=1 time_one build/release/src/gui/rixam --dir "$data/rixam" --speech off
done | median)
large=$(for _ in $(seq "$runs"); do
    RIXAM_QUIT_WHEN_SHOWN=1 time_one build/release/src/gui/rixam --dir "$data/large" --speech off
done | median)

echo "start-up, median of $runs runs: bare Qt window ${minimal} ms, Rixam's main menu ${empty} ms," \
     "with 1,000,000 entries taught ${large} ms"
awk -v e="$empty" -v l="$large" -v m="$minimal" 'BEGIN {
    printf "ratio %.2f, with 1,000,000 entries %.2f (at most 1.50)\n", e / m, l / m
    exit e / m > 1.5 || l / m > 1.5
}'
