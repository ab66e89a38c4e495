#!/usr/bin/env bash
# Takes docs/screenshot-windows.png: the calculator window of Quenby.exe, frame included, as it
# first appears, under Wine, Xvfb and openbox.
#   scripts/screenshot-windows.sh                    builds the windows preset first
#   QUENBY_BUILD=DIR scripts/screenshot-windows.sh   uses an already built tree
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target Quenby >/dev/null
    build=build/windows
fi
build=$(realpath "$build")
mkdir -p docs
out=$(realpath docs)/screenshot-windows.png

# Runs inside the Wine session that scripts/wine-run.sh sets up.
if [[ ${1:-} == --inside ]]; then
    source scripts/framed-shot.sh
    wine "$build/gui/win32/Quenby.exe" >/dev/null 2>&1 &
    window=
    for _ in $(seq 200); do
        window=$(xwininfo -root -tree | awk '/"Quenby"/ && !found {found = $1} END {print found}')
        [[ -n $window ]] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' && break
        sleep 0.1
    done
    sleep 1
    framed_shot "$window" "$out"
    exit 0
fi
QUENBY_WINE_X=wm QUENBY_BUILD=$build scripts/wine-run.sh "$build/wine" "$(realpath "$0")" --inside
echo "wrote docs/screenshot-windows.png"
