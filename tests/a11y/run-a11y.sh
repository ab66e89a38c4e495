#!/usr/bin/env bash
# Runs quenby_a11y.py against QUENBY_BINARY on a private X server (Xvfb, with openbox as window
# manager so that Alt+F4 closes windows) and a private D-Bus session, which starts the AT-SPI bus
# and registry on demand.
#   run-a11y.sh QUENBY_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1
source "$here/../../scripts/x-session.sh"
x_session 1024x768x24 wm
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Debian's own Python, which carries the AT-SPI bindings.
dbus-run-session -- /usr/bin/python3 "$here/quenby_a11y.py" "$binary"
