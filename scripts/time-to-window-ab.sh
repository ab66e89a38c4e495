#!/usr/bin/env bash
# The start-up of two builds of Quenby measured against each other, interleaved in one session,
# so that a start-up cost can be found by bisecting commits instead of guessed.
#   scripts/time-to-window-ab.sh [--windows | --wayland] COMMIT_A COMMIT_B [ROUNDS]
#       default: the Qt program on X11; --windows: Quenby.exe under Wine; --wayland: the Qt
#       program under headless weston. ROUNDS defaults to 61, after 3 warm-ups.
# Each commit's sources are exported (git archive) into build/ab/COMMIT/src and built there with
# that commit's own preset (only its Quenby target), once: a later run of the same commit reuses
# the build. Then scripts/time-to-window.sh or scripts/time-to-window-win32.sh of this checkout
# measures A against B and prints the medians of both and the ratios A/B: the time to the window,
# the CPU time of the program's own process until then, its page faults and its resident memory.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=x11
case ${1:-} in
--windows | --wayland)
    mode=${1#--}
    shift
    ;;
esac
if (($# < 2)); then
    echo "usage: scripts/time-to-window-ab.sh [--windows | --wayland] COMMIT_A COMMIT_B [ROUNDS]" >&2
    exit 2
fi
rounds=${3:-61}
preset=default
program=gui/qt/Quenby
if [[ $mode == windows ]]; then
    preset=windows
    program=gui/win32/Quenby.exe
fi

built() { # COMMIT: builds the commit's Quenby once and prints its build folder
    local commit tree
    commit=$(git rev-parse --verify --short=12 "$1^{commit}")
    tree=$PWD/build/ab/$commit
    if [[ ! -f $tree/src/CMakePresets.json ]]; then
        rm -rf "$tree/src"
        mkdir -p "$tree/src"
        git archive "$commit" | tar -x -C "$tree/src"
    fi
    (
        cd "$tree/src"
        cmake --preset "$preset" >"$tree/configure.log" 2>&1 || {
            cat "$tree/configure.log" >&2
            exit 1
        }
        cmake --build --preset "$preset" --target Quenby -j 6 >"$tree/build.log" 2>&1 || {
            tail -30 "$tree/build.log" >&2
            exit 1
        }
    )
    echo "$tree/src/build/$preset"
}

a=$(built "$1")
b=$(built "$2")
echo "A: $1 = $(git rev-parse --short=12 "$1^{commit}") ($a)"
echo "B: $2 = $(git rev-parse --short=12 "$2^{commit}") ($b)"
echo "the ratios below are A/B"
case $mode in
windows) QUENBY_BUILD=$a scripts/time-to-window-win32.sh --against "$b/$program" "$rounds" ;;
wayland) QUENBY_BUILD=$a scripts/time-to-window.sh --wayland --against "$b/$program" "$rounds" ;;
*) QUENBY_BUILD=$a scripts/time-to-window.sh --against "$b/$program" "$rounds" ;;
esac
