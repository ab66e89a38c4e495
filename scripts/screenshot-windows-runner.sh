#!/usr/bin/env bash
# Takes docs/screenshot-windows-runner.png: the Windows runner window of QuenbyTests.exe, frame
# included, after a run of all its tests, under Wine, Xvfb and openbox.
#   scripts/screenshot-windows-runner.sh             builds the windows preset first
#   QUENBY_BUILD=DIR scripts/screenshot-windows-runner.sh   uses an already built tree
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target QuenbyTests PressRunAll >/dev/null
    build=build/windows
fi
build=$(realpath "$build")
mkdir -p docs
out=$(realpath docs)/screenshot-windows-runner.png

# Runs inside the Wine session that scripts/wine-run.sh sets up.
if [[ ${1:-} == --inside ]]; then
    source scripts/framed-shot.sh
    wine "$build/verification/QuenbyTests.exe" >/dev/null 2>&1 &
    wine "$build/tests/verification/win32/PressRunAll.exe"
    window=$(xwininfo -root -tree | awk '/"QuenbyTests"/ && !found {found = $1} END {print found}')
    framed_shot "$window" "$out"
    exit 0
fi
QUENBY_WINE_X=wm QUENBY_BUILD=$build scripts/wine-run.sh "$build/wine" "$(realpath "$0")" --inside
echo "wrote docs/screenshot-windows-runner.png"
