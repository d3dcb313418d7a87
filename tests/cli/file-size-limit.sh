#!/usr/bin/env bash
# file-size-limit.sh RIXAM_CLI RIXAM
# Under a file size limit (ulimit -f) a write fails rather than killing the
# program: a teach, a rewrite by the editor and a person save leave the file
# byte for byte as it was, say why and end with status 1. The desktop
# program is not killed either when a write of its own goes past the limit.
set -uo pipefail

cli=$1
gui=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect WHAT STATUS WANTED_STATUS OUTPUT PATTERN
expect() {
    [[ $2 == "$3" ]] || fail "$1: status $2, not $3; said: $4"
    grep -qF -- "$5" <<<"$4" || fail "$1: does not say '$5'; said: $4"
}

data=$work/data
mkdir "$data"
for i in $(seq 10 41); do
    printf 'False\r\nTRIGGER %s\r\nREPLY %s\r\n' "$i" "$i"
done >"$data/LEARN.DAT"
long=$(printf 'LONG%.0s' $(seq 50))
before=$(sha256sum <"$data/LEARN.DAT")

# Runs "$@" under a file size limit of $1 blocks. A build that counts what
# runs writes its counters at exit, cut short by the limit: they go apart.
limited() {
    local blocks=$1
    shift
    (ulimit -f "$blocks"; GCOV_PREFIX=$work/counters "$@")
}

# 1024 bytes: the 976 of the file fit, the entry taught or replaced does not.
said=$(limited 1 "$cli" teach --dir "$data" "a trigger" "$long" 2>&1)
expect teach $? 1 "$said" "the reply was not stored"
grep -qF "File too large" <<<"$said" || fail "teach: does not say why: $said"
[[ $(sha256sum <"$data/LEARN.DAT") == "$before" ]] || fail "teach: LEARN.DAT changed"

said=$(limited 1 "$cli" knowledge --dir "$data" replace 1 --sentence "A TRIGGER" "$long" 2>&1)
expect "knowledge replace" $? 1 "$said" "AN UNEXPECTED ERROR HAS OCCURED (NUMBER 75) SORRY"
[[ $(sha256sum <"$data/LEARN.DAT") == "$before" ]] || fail "knowledge replace: LEARN.DAT changed"

"$cli" chat --dir "$data" --name ANNE --on-exit save </dev/null >/dev/null || fail "the first save failed"
saved=$(sha256sum <"$data/ANNE.PSN")
said=$(limited 0 "$cli" chat --dir "$data" --name ANNE --on-exit save <<<"I love you" 2>&1)
expect "person save" $? 1 "$said" "File may have not been saved.  Please tell the programmer."
grep -qF "Thank you" <<<"$said" && fail "person save: says the file was saved: $said"
[[ $(sha256sum <"$data/ANNE.PSN") == "$saved" ]] || fail "person save: ANNE.PSN changed"

leftovers=$(find "$data" -name '.*' -o -name LEARNTMP.TMP)
[[ -z $leftovers ]] || fail "files left behind: $leftovers"

# The desktop program's own output into a file past the limit.
limited 0 env QT_QPA_PLATFORM=offscreen "$gui" --version >"$work/version"
status=$?
[[ $status == 0 ]] || fail "rixam --version past the limit: status $status"

exit $((failures > 0))
