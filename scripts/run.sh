#!/usr/bin/env bash
# Installs what is missing, builds a program of Quenby and starts it: the calculator, or the
# verification program with its runner window or its text report.
#   scripts/run.sh [Quenby | QuenbyTests | QuenbyTestsConsole]      (default: Quenby)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-Quenby}
case $program in
Quenby) path=build/default/gui/qt/Quenby ;;
QuenbyTests | QuenbyTestsConsole) path=build/default/verification/$program ;;
*)
    echo "usage: scripts/run.sh [Quenby | QuenbyTests | QuenbyTestsConsole]" >&2
    exit 2
    ;;
esac
scripts/install-deps.sh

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
if [[ ! -f build/default/build.ninja ]]; then
    echo "run.sh: configuring build/default"
    step cmake --preset default
fi
echo "run.sh: building $program"
step cmake --build --preset default --target "$program"
if [[ $program == Quenby ]]; then
    echo "run.sh: the verification program: scripts/run.sh QuenbyTests (runner window) or QuenbyTestsConsole (text)"
fi
echo "run.sh: starting $path"
exec "$path"
