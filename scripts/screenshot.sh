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

source scripts/x-session.sh
x_session 640x400x24 wm

"$build/gui/qt/Quenby" >/dev/null 2>&1 &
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
