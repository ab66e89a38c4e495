#!/usr/bin/env bash
# Quenby started where there is no desktop to show it on says so in one line and ends with 1;
# given a platform that needs none, it starts as usual.
#   no-desktop.sh QUENBY
set -uo pipefail
quenby=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$quenby" >"$work/out" 2>"$work/err"
code=$?
echo "--- without DISPLAY and WAYLAND_DISPLAY: exit code $code, standard error:"
cat "$work/err"
((code == 1)) || fail "the exit code is $code, not 1"
[[ $(wc -l <"$work/err") -eq 1 ]] || fail "standard error holds more than one line"
grep -q 'graphical session.*DISPLAY.*WAYLAND_DISPLAY' "$work/err" || fail "the line does not say what is missing"
[[ -s $work/out ]] && fail "something went to standard output"

# The offscreen platform needs no desktop: Quenby runs until it is stopped.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 3 "$quenby" >/dev/null 2>"$work/err"
code=$?
((code == 124)) || { fail "on the offscreen platform Quenby ended with $code"; cat "$work/err"; }

((failures == 0)) || exit 1
echo "PASS: no desktop"
