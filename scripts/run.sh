#!/usr/bin/env bash
# Installs what is missing, builds a program of Quenby and starts it: the calculator, or the
# verification program with its runner window or its text report; or builds the site folder (the
# calculator's page and the tests' page) and serves it on 127.0.0.1, on a free port, until stopped
# (Ctrl+C), opening a browser if there is one.
#   scripts/run.sh [Quenby | QuenbyTests | QuenbyTestsConsole | web]      (default: Quenby)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-Quenby}
case $program in
Quenby | QuenbyTests | QuenbyTestsConsole) ;;
web) path=build/web/site ;;
*)
    echo "usage: scripts/run.sh [Quenby | QuenbyTests | QuenbyTestsConsole | web]" >&2
    exit 2
    ;;
esac
if [[ $program == web ]]; then
    scripts/install-deps.sh --web
else
    scripts/install-deps.sh
fi

# The tools' own output goes to a log, shown only when a step fails.
log=build/run.log
mkdir -p build
step() {
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        echo "run.sh: failed: $* (output above, also in $log)" >&2
        exit 1
    fi
}
# Configured once; after that the build runs CMake again by itself when a CMakeLists.txt changes.
if [[ $program == web ]]; then
    if [[ ! -f build/web/build.ninja ]]; then
        echo "run.sh: configuring build/web"
        step cmake --preset web
    fi
    echo "run.sh: building the site"
    step cmake --build --preset web --target Quenby QuenbyTests
    # A port the system has free now; the server takes it at once.
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    url="http://127.0.0.1:$port/"
    echo "run.sh: serving $path until stopped (Ctrl+C): the calculator at $url, its tests at ${url}QuenbyTests.html"
    if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && command -v xdg-open >/dev/null; then
        (sleep 1 && xdg-open "$url" >/dev/null 2>&1) &
    fi
    exec python3 -m http.server --bind 127.0.0.1 --directory "$path" "$port"
fi
if [[ ! -f build/default/build.ninja ]]; then
    echo "run.sh: configuring build/default"
    step cmake --preset default
fi
# Quenby is in the folder of the view the build was configured with.
if [[ $program == Quenby ]]; then
    path=build/default/gui/$(sed -n 's/^QUENBY_VIEW:[A-Z]*=//p' build/default/CMakeCache.txt)/Quenby
else
    path=build/default/verification/$program
fi
echo "run.sh: building $program"
step cmake --build --preset default --target "$program"
if [[ $program == Quenby ]]; then
    echo "run.sh: the verification program: scripts/run.sh QuenbyTests (runner window) or QuenbyTestsConsole (text)"
fi
echo "run.sh: starting $path"
exec "$path"
