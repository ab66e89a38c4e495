#!/usr/bin/env bash
# scripts/run.sh as a new user meets it in a tree it has configured before: it does not
# configure again, says in a few lines what it builds and which program it starts, and names the
# way to the verification program; the program it starts is the one asked for.
set -uo pipefail
# The program the build makes, as CMake names it.
quenby=$1
cd "$(dirname "$0")/../.."
failures=0
fail() {
    echo "run-script-test: FAILED: $*"
    failures=$((failures + 1))
}
expect_lines() {
    local got
    got=$(grep '^run.sh: ' <<<"$1")
    [[ $got == "$2" ]] || fail "run.sh said"$'\n'"$got"$'\n'"instead of"$'\n'"$2"
}

output=$(scripts/run.sh QuenbyTestsConsole 2>&1)
status=$?
echo "$output"
((status == 0)) || fail "run.sh QuenbyTestsConsole exited with $status"
expect_lines "$output" "run.sh: building QuenbyTestsConsole
run.sh: starting build/default/verification/QuenbyTestsConsole"
# Every test the program says it runs passes, however many it registers.
planned=$(sed -n -E 's/^\[==========\] Running ([0-9]+) tests? from .*/\1/p' <<<"$output")
if ((${planned:-0} == 0)) || ! grep -q -E "^\[  PASSED  \] $planned tests?\.\$" <<<"$output"; then
    fail "the verification program did not run its tests"
fi
[[ $(head -n 2 <<<"$output") == "run.sh: "*$'\n'"run.sh: "* ]] || fail "run.sh printed more than its own lines"

# Quenby runs until its window is closed: the offscreen platform shows it nowhere, and it is
# stopped after a few seconds.
output=$(QT_QPA_PLATFORM=offscreen timeout 5 scripts/run.sh 2>&1)
status=$?
echo "$output"
((status == 124)) || fail "Quenby did not keep running (exit status $status)"
expect_lines "$output" "run.sh: building Quenby
run.sh: the verification program: scripts/run.sh QuenbyTests (runner window) or QuenbyTestsConsole (text)
run.sh: starting ${quenby#"$PWD/"}"

if ((failures > 0)); then
    exit 1
fi
echo "run-script-test: all checks passed"
