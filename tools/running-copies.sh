#!/usr/bin/env bash
# Copies of the desktop program open as a user has them while the tests run:
# installed from a build into a prefix of their own and started in the
# caller's environment, so that their single-copy lock lies in the caller's
# runtime directory (and, when the caller has one, in Qt's default, where a
# program started without any goes). A GUI test that shared either with the
# user would be refused as a second copy, or would end one; `check` then
# finds the copies still running, each still holding its lock.
#
#   tools/running-copies.sh start STATE BUILD   install BUILD and start the copies
#   tools/running-copies.sh check STATE         fail unless every copy runs and holds its lock
#   tools/running-copies.sh stop STATE          end the copies
#
# Where a copy of the user's own already holds a lock, that one stands in
# for it. The copies run headless, mute, over a directory of their own.
set -euo pipefail

fail() {
    echo "running-copies: $*" >&2
    exit 1
}

# The single-copy lock `pid` holds: the rixam.lock it keeps open.
lock_of() {
    local fd
    for fd in /proc/"$1"/fd/*; do
        case "$(readlink "$fd" 2>/dev/null)" in
            */rixam.lock) readlink "$fd"; return 0 ;;
        esac
    done
    return 1
}

command=${1:-}
state=${2:-}
[ -n "$state" ] || fail "usage: tools/running-copies.sh start|check|stop STATE [BUILD]"
case "$command" in
    start)
        build=${3:?the build directory to install}
        cmake --install "$build" --prefix "$state/prefix" >/dev/null
        mkdir -p "$state/data" "$state/config"
        start_copy() {
            local label=$1 pid
            shift
            env "$@" XDG_CONFIG_HOME="$state/config" QT_QPA_PLATFORM=offscreen \
                "$state/prefix/bin/rixam" --dir "$state/data" --speech off </dev/null >>"$state/log" 2>&1 &
            pid=$!
            # It holds its lock within moments of starting, or never: another
            # copy holds that lock already (and stands in for this one).
            for _ in $(seq 150); do
                if lock=$(lock_of "$pid"); then
                    echo "$pid $lock" >>"$state/copies"
                    echo "running-copies: a copy with $label holds $lock (pid $pid)" >&2
                    return 0
                fi
                kill -0 "$pid" 2>/dev/null || fail "the copy with $label ended at start: $(cat "$state/log")"
                sleep 0.1
            done
            kill "$pid"
            echo "running-copies: another copy holds the lock for $label already" >&2
        }
        : >"$state/copies"
        start_copy "the caller's runtime directory"
        if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
            start_copy "no runtime directory" -u XDG_RUNTIME_DIR
        fi
        ;;
    check)
        while read -r pid lock; do
            [ "$(lock_of "$pid" || true)" = "$lock" ] \
                || fail "the copy that held $lock (pid $pid) no longer runs or holds it"
        done <"$state/copies"
        echo "running-copies: every copy opened before the tests still runs and holds its lock ($(wc -l <"$state/copies"))" >&2
        ;;
    stop)
        [ -f "$state/copies" ] || exit 0
        while read -r pid _; do
            kill "$pid" 2>/dev/null || true
        done <"$state/copies"
        : >"$state/copies"
        ;;
    *)
        fail "usage: tools/running-copies.sh start|check|stop STATE [BUILD]"
        ;;
esac
