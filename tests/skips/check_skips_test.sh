#!/usr/bin/env bash
# scripts/check-skips on what ctest prints: a skip the list names for the build passes and is shown with its
# reason, any other skip fails the run and is named.
set -uo pipefail
check=${1:?usage: check_skips_test.sh PATH_TO_CHECK_SKIPS}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

printf 'Engine.*\tsanitized\tno engine under the sanitizer\nRoot.Only\tboth\tneeds root\n' >"$work/list"
ctest_output() {
    printf '100%% tests passed, 0 tests failed out of 3\n\nThe following tests did not run:\n'
    local n=1
    for name in "$@"; do printf '\t%3d - %s (Skipped)\n' $((n++)) "$name"; done
}

expect() {
    local what=$1 want=$2 build=$3 shown=$4
    shift 4
    ctest_output "$@" >"$work/output"
    "$check" "$work/output" "$build" "$work/list" >"$work/out" 2>&1
    local got=$?
    if [[ $got -ne $want ]] || ! grep -qF -- "$shown" "$work/out"; then
        echo "FAILED: $what: status $got (wanted $want), output:"
        cat "$work/out"
        failures=$((failures + 1))
    fi
}

expect "a listed skip in its build passes" 0 sanitized "Engine.Pane: no engine under the sanitizer" Engine.Pane
expect "a listed skip for both builds passes" 0 plain "Root.Only: needs root" Root.Only
expect "a listed skip outside its build fails" 1 plain "Engine.Pane" Engine.Pane
expect "an unlisted skip fails and is named" 1 sanitized "Chat.NeedsX" Root.Only Chat.NeedsX
printf '100%% tests passed, 0 tests failed out of 3\n' >"$work/output"
"$check" "$work/output" plain "$work/list" >/dev/null 2>&1 || {
    echo "FAILED: a run without skips"
    failures=$((failures + 1))
}
exit $((failures > 0))
