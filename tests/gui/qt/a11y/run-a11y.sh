#!/usr/bin/env bash
# Runs quenby_a11y.py against QUENBY_BINARY in a private desktop session and a private D-Bus
# session, which starts the AT-SPI bus and registry on demand. On X11: Xvfb, with openbox as
# window manager so that Alt+F4 closes windows. On Wayland: headless weston with the WestonProbe
# module, through which WaylandProbe presses keys and closes windows.
#   run-a11y.sh QUENBY_BINARY
#   run-a11y.sh QUENBY_BINARY WAYLAND_PROBE WESTON_PROBE_MODULE
#   run-a11y.sh --runner QUENBYTESTS BROKEN_QUENBYTESTS     runner_a11y.py, on X11
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../scripts/wayland-session.sh"
if [[ $1 == --runner ]]; then
    x_session 1024x768x24 wm
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    dbus-run-session -- /usr/bin/python3 "$here/runner_a11y.py" "$2" "$3"
    exit
fi
binary=$1
probe=()
if (($# == 3)); then
    wayland_session "$3"
    probe=("$2")
else
    x_session 1024x768x24 wm
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
fi
# Debian's own Python, which carries the AT-SPI bindings.
dbus-run-session -- /usr/bin/python3 "$here/quenby_a11y.py" "$binary" "${probe[@]}"
