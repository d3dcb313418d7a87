#!/usr/bin/env bash
# help-in-man.sh PROGRAM MANPAGE
# Every option and subcommand that PROGRAM's --help lists, for the program
# and each of its subcommands at any depth, must appear in MANPAGE (roff).
set -uo pipefail

program=$1
manpage=$2
# The page as plain words: roff's escaped hyphens become hyphens.
text=$(sed -e 's/\\-/-/g' "$manpage")
failures=0

mentioned() {
    grep -qE -- "(^|[^A-Za-z0-9-])$1([^A-Za-z0-9-]|$)" <<<"$text"
}

check() {
    local help
    if ! help=$("$program" "$@" --help 2>&1); then
        echo "FAIL: '$(basename "$program") $* --help' failed" >&2
        failures=$((failures + 1))
        return
    fi
    # Options: the tokens of each option line's first column.
    local option
    for option in $(grep -E '^ +-' <<<"$help" | sed -E 's/^ +//; s/  .*//' \
                    | grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z0-9-]*' | sed -E 's/^[ ,]//' | sort -u); do
        mentioned "$option" || {
            echo "FAIL: $option of '$(basename "$program") $*' is not in $(basename "$manpage")" >&2
            failures=$((failures + 1))
        }
    done
    # Subcommands: the names under "Subcommands:", each checked in turn.
    local subcommand
    for subcommand in $(sed -n '/^Subcommands:/,/^$/p' <<<"$help" | grep -E '^  [a-z]' | awk '{print $1}'); do
        mentioned "$subcommand" || {
            echo "FAIL: subcommand '$* $subcommand' is not in $(basename "$manpage")" >&2
            failures=$((failures + 1))
        }
        check "$@" "$subcommand"
    done
}

check
[ "$failures" -eq 0 ] && echo "every option of $(basename "$program") is in $(basename "$manpage")"
[ "$failures" -eq 0 ]
