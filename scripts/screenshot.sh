#!/usr/bin/env bash
# Takes docs/screenshot.png: Quenby's window, frame included, as it first appears under Xvfb
# and openbox.
#   scripts/screenshot.sh            builds the default preset first
#   QUENBY_BUILD=DIR scripts/screenshot.sh   uses an already built tree
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target Quenby XProbe >/dev/null
    build=build/default
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 640x400x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

"$build/gui/Quenby" >/dev/null 2>&1 &
pids+=($!)
window=$("$build/tests/system/XProbe" wait Quenby 20000)
sleep 0.5
# The client area's place on the screen, widened by the frame the window manager drew around it.
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
mkdir -p docs
import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" +repage \
    docs/screenshot.png
echo "wrote docs/screenshot.png"
