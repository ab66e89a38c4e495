#!/usr/bin/env bash
# Runs quenby_a11y.py against QUENBY_BINARY on a private X server (Xvfb, with openbox as window
# manager so that Alt+F4 closes windows) and a private D-Bus session, which starts the AT-SPI bus
# and registry on demand.
#   run-a11y.sh QUENBY_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
openbox=
stop() {
    [[ -z $openbox ]] || { kill "$openbox" 2>/dev/null; wait "$openbox" 2>/dev/null; }
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -f "$displayfile"
}
trap stop EXIT
for _ in $(seq 100); do
    [[ -s $displayfile ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n1 "$displayfile")
openbox >/dev/null 2>&1 &
openbox=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Debian's own Python, which carries the AT-SPI bindings.
dbus-run-session -- /usr/bin/python3 "$here/quenby_a11y.py" "$binary"
