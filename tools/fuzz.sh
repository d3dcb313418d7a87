#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs one of them,
# or all of them at once, for a given time.
#
#   tools/fuzz.sh TARGET SECONDS   TARGET: conversation, knowledge, person_file, animation
#   tools/fuzz.sh all SECONDS      every target for SECONDS, side by side; each
#                                  one's output goes to build/fuzz/TARGET.log
#
# A target starts from its seeds in tests/fuzz/corpus/TARGET and keeps what
# it finds in build/fuzz/corpus/TARGET; a crashing input is saved in
# build/fuzz/findings/TARGET and the script exits non-zero (with all, once
# every target has run, showing the end of the log of each that failed). FUZZ_JOBS=N runs
# N worker processes (libFuzzer's -fork) instead of one, which also goes on
# after a crash and collects every distinct one. FUZZ_OPTIONS adds options.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

targets=(conversation knowledge person_file animation)

usage() {
    echo "usage: tools/fuzz.sh {${targets[*]// /|}|all} SECONDS" >&2
    exit 2
}

[ $# -eq 2 ] || usage
target=$1
seconds=$2
[[ $seconds =~ ^[0-9]+$ ]] || usage

build() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" >/dev/null
}

run() {
    local name=$1
    local program=build/fuzz/tests/fuzz/fuzz_$name
    local corpus=build/fuzz/corpus/$name
    local findings=build/fuzz/findings/$name
    [ -x "$program" ] || usage
    mkdir -p "$corpus" "$findings"
    local options=(
        -max_total_time="$seconds"
        -timeout=10
        -rss_limit_mb=2048
        -print_final_stats=1
        -artifact_prefix="$findings/"
    )
    case "$name" in
        conversation) options+=(-max_len=8192) ;;
        animation) options+=(-max_len=16384) ;;
        *) options+=(-max_len=4096) ;;
    esac
    if [ -n "${FUZZ_JOBS:-}" ]; then
        options+=(-fork="$FUZZ_JOBS" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    fi
    echo "fuzz: $name for ${seconds}s" >&2
    # With workers, libFuzzer's status is only its last worker's: a new file
    # among the findings is what says that something was found.
    local before status=0
    before=$(find "$findings" -type f | wc -l)
    # Qt's and fontconfig's own leaks are not ours (cmake/lsan-suppressions.txt).
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen \
    LSAN_OPTIONS="suppressions=$PWD/cmake/lsan-suppressions.txt:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$program" "${options[@]}" ${FUZZ_OPTIONS:-} "$corpus" "tests/fuzz/corpus/$name" || status=$?
    if [ "$(find "$findings" -type f | wc -l)" -gt "$before" ]; then
        echo "fuzz: $name found something: see $findings" >&2
        return 1
    fi
    return "$status"
}

build
if [ "$target" = all ]; then
    # Every target runs; the status says whether any of them found something.
    pids=()
    for name in "${targets[@]}"; do
        run "$name" >"build/fuzz/$name.log" 2>&1 &
        pids+=($!)
    done
    failed=()
    for i in "${!targets[@]}"; do
        name=${targets[$i]}
        if wait "${pids[$i]}"; then
            echo "fuzz: $name: $(grep -m1 '^Done' "build/fuzz/$name.log" || echo done)" >&2
        else
            tail -n 40 "build/fuzz/$name.log" >&2
            failed+=("$name")
        fi
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "fuzz: found crashes in: ${failed[*]} (inputs in build/fuzz/findings)" >&2
        exit 1
    fi
else
    run "$target"
fi
