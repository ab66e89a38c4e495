#!/usr/bin/env bash
# Takes the screenshots in docs/: Quenby's window, frame included, as it first appears
#   docs/screenshot.png              on X11: Xvfb and openbox
#   docs/screenshot-wayland.png      on Wayland: headless weston, scale 1
#   docs/screenshot-wayland@2x.png   on Wayland: headless weston, scale 2
#   scripts/screenshot.sh            builds the default preset first
#   QUENBY_BUILD=DIR scripts/screenshot.sh   uses an already built tree
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target Quenby XProbe WaylandProbe WestonProbe >/dev/null
    build=build/default
fi
build=$(cd "$build" && pwd)
mkdir -p docs

x11_shot() {
    source scripts/x-session.sh
    source scripts/framed-shot.sh
    x_session 640x400x24 wm
    "$build/gui/qt/Quenby" >/dev/null 2>&1 &
    pids+=($!)
    window=$("$build/tests/gui/qt/system/XProbe" wait Quenby 20000)
    sleep 0.5
    framed_shot "$window" "$1"
}

wayland_shot() {  # FILE SCALE
    source scripts/wayland-session.sh
    wayland_session "$build/tests/gui/qt/system/WestonProbe.so" "$2"
    local probe=$build/tests/gui/qt/system/WaylandProbe
    "$build/gui/qt/Quenby" >/dev/null 2>&1 &
    pids+=($!)
    window=$("$probe" wait Quenby 20000)
    sleep 0.5
    # The window as the compositor places it, in its own units; the picture counts pixels.
    read -r x y < <("$probe" info "$window" | awk '$1 == "position" {print $2, $3}')
    read -r width height < <("$probe" info "$window" | awk '$1 == "geometry" {print $2, $3}')
    (cd "$work" && weston-screenshooter >/dev/null)
    convert "$work"/wayland-screenshot-*.png -crop "$((width * $2))x$((height * $2))+$((x * $2))+$((y * $2))" +repage "$1"
}

(x11_shot docs/screenshot.png)
(wayland_shot docs/screenshot-wayland.png 1)
(wayland_shot docs/screenshot-wayland@2x.png 2)
echo "wrote docs/screenshot.png, docs/screenshot-wayland.png, docs/screenshot-wayland@2x.png"
