#!/usr/bin/env bash
# Sets up a Debian machine for Rixam, builds it, and starts it or runs the tests.
#
#   tools/rixam.sh run [ARGS...]   install what is missing, build, start the desktop
#                                  program (the console chat where there is no display)
#   tools/rixam.sh test            install what is missing, build, run every test under
#                                  the sanitizers, fuzz each target briefly
#   tools/rixam.sh web [PORT]      install what is missing, build the web page and
#                                  serve it on localhost (default port 8080)
#
# All are idempotent: with everything in place they only rebuild what changed.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
    g++ cmake ninja-build pkg-config
    libgtest-dev googletest libbenchmark-dev
    libcli11-dev nlohmann-json3-dev libedit-dev libespeak-ng-dev libespeak-ng1 espeak-ng-data
    qt6-base-dev libgl-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    fonts-dejavu-core
    xvfb xauth dbus-x11 at-spi2-core python3-pyatspi
    orca openbox xdotool dbus-daemon dbus-bin
    dpkg-dev file desktop-file-utils appstream strace lintian man-db gcovr
    clang libclang-rt-14-dev
    emscripten nodejs chromium chromium-driver python3-selenium
)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "rixam: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "rixam: installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
}

# The web page's directory once built.
web_page=build/web/src/web/page

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
    run)
        install_missing
        build release
        if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
            exec build/release/src/gui/rixam "$@"
        fi
        echo "rixam: no display here, so Rix talks to you in the console instead" >&2
        exec build/release/src/cli/rixam-cli chat "$@"
        ;;
    test)
        # Each phase says when it starts; at the end (or when one fails) a line
        # per phase gives its wall time and the CPU time of what it ran (user
        # plus system, of the processes it waited for), to see where the time
        # goes whatever else the machine is doing.
        phase_names=() phase_walls=() phase_cpus=()
        ticks_per_second=$(getconf CLK_TCK)
        # This shell's CPU ticks and those of its children it has waited for.
        cpu_ticks() {
            local stat fields
            read -r stat </proc/$$/stat
            read -ra fields <<<"${stat##*) }"
            echo $((fields[11] + fields[12] + fields[13] + fields[14]))
        }
        now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }
        phase_end() {
            [ -n "${phase_started:-}" ] || return 0
            phase_walls+=($(($(now_ms) - phase_started)))
            phase_cpus+=($(($(cpu_ticks) - phase_ticks)))
            phase_started=
        }
        phase() {
            phase_end
            echo "rixam: $1 (at ${SECONDS} s)" >&2
            phase_names+=("$1")
            phase_started=$(now_ms) phase_ticks=$(cpu_ticks)
        }
        phase_summary() {
            phase_end
            local i total_wall=0 total_cpu=0
            echo "rixam: time per phase (wall, CPU = user + system):" >&2
            for i in "${!phase_walls[@]}"; do
                printf 'rixam: %8.1f s wall %8.1f s CPU  %s\n' \
                    "$((phase_walls[i] / 100))e-1" "$((phase_cpus[i] * 10 / ticks_per_second))e-1" \
                    "${phase_names[i]}" >&2
                total_wall=$((total_wall + phase_walls[i])) total_cpu=$((total_cpu + phase_cpus[i]))
            done
            printf 'rixam: %8.1f s wall %8.1f s CPU  in all\n' \
                "$((total_wall / 100))e-1" "$((total_cpu * 10 / ticks_per_second))e-1" >&2
        }
        trap phase_summary EXIT
        phase "installing what is missing"
        install_missing
        phase "the release build"
        build release
        # Copies of the desktop program open as a user has them: every GUI
        # step below runs in a session of its own, so it must neither meet
        # them (a second copy is refused) nor end them.
        phase "copies of the desktop program, open as a user has them"
        copies=$(mktemp -d)
        trap 'phase_summary; tools/running-copies.sh stop "$copies"; rm -rf "$copies"' EXIT
        tools/running-copies.sh start "$copies" build/release
        # The whole suite once, built with AddressSanitizer and
        # UndefinedBehaviorSanitizer; the desktop program's tests run
        # without a display.
        phase "the suite's build under the sanitizers"
        # The build counts what runs (gcov): the counters of earlier runs
        # go first, and those of the programs the build itself runs.
        [ -d build/asan ] && find build/asan -name '*.gcda' -delete
        build asan
        find build/asan -name '*.gcda' -delete
        phase "the suite under the sanitizers"
        QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)"
        phase "what the suite ran of src/"
        /usr/bin/python3 tools/coverage.py build/asan > build/asan/coverage-summary.txt
        # The fuzz targets side by side for a short while from their seeds.
        phase "the fuzz targets"
        tools/fuzz.sh all 30
        # The benchmarks keep building and running: built in the release tree
        # beside the programs (the bench preset is for measuring), each run
        # once at its smallest size (the large ones take minutes).
        phase "the benchmarks' build"
        cmake --build --preset release -j "$(nproc)" --target rixam_bench rixam_file_bench
        phase "the benchmarks"
        build/release/bench/rixam_bench --benchmark_min_time=0 \
            --benchmark_filter='^BM_(Reply|TurnWithoutLearning$)|/0$|^BM_History.*/10000$'
        build/release/bench/rixam_file_bench --sizes 0,10000 --runs 1
        phase "the Debian package"
        tools/package-check.sh
        # Orca reads the desktop program, driven by keys alone.
        phase "the screen reader"
        build release
        /usr/bin/python3 tests/a11y/orca_test.py build/release/src/gui/rixam
        # The web page in headless chromium, against the console.
        phase "the web build"
        build web
        phase "the web page"
        # The windows' models built to WebAssembly, under node.
        ctest --preset web -L node
        /usr/bin/python3 tests/web/page_test.py --page "$web_page" --cli build/release/src/cli/rixam-cli \
            --js-coverage build/web/js-coverage.json
        phase "the copies opened first"
        tools/running-copies.sh check "$copies"
        echo "What the suite ran of src/ (lines and branches):"
        cat build/asan/coverage-summary.txt
        phase_end
        echo "rixam: done (at ${SECONDS} s)" >&2
        ;;
    web)
        install_missing
        build web
        port=${1:-8080}
        echo "Rix is at http://localhost:$port/  (Ctrl+C stops serving)"
        exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web_page"
        ;;
    *)
        echo "usage: tools/rixam.sh run [--dir DIR] | tools/rixam.sh test | tools/rixam.sh web [PORT]" >&2
        exit 2
        ;;
esac
