#!/usr/bin/env bash
# Time-to-window and resident memory of Quenby.exe against the bare Win32 floor window of the
# shared tools (../shared/tools/time-to-window/floor/floor_win32.cpp: the same controls, nothing
# else), both started under Wine in one prefix, with one wineserver kept running, on one Xvfb,
# interleaved. Prints each round and then the median ratios Quenby / floor; goals: time <= 1.05,
# RSS <= 1.10. Wine's own start-up is in both figures.
#   scripts/time-to-window-win32.sh [ROUNDS]   default 61 rounds after 3 warm-up rounds
# Builds Quenby.exe with the windows preset first; QUENBY_BUILD=DIR measures an already built
# tree instead. Quenby.exe is measured stripped, as the installer ships it. Without the shared
# tools beside the repository the script says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-61}
warmups=3

tools=$PWD/../shared/tools/time-to-window
if [[ ! -x $tools/time-to-window.sh || ! -f $tools/floor/floor_win32.cpp ]]; then
    echo "time-to-window-win32: ../shared/tools/time-to-window is not there; nothing measured"
    exit 0
fi

build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target Quenby >/dev/null
    build=build/windows
fi
build=$(realpath "$build")

# Under scripts/wine-run.sh: a Wine prefix, an Xvfb and a session bus of its own.
if [[ -z ${QUENBY_TTW_PREFIX:-} ]]; then
    QUENBY_TTW_PREFIX=1 QUENBY_WINE_X=bus QUENBY_BUILD=$build exec scripts/wine-run.sh "$build/wine" "$0" "$@"
fi

measured=$(mktemp -d "$WINEPREFIX/../ttw.XXXXXX")
i686-w64-mingw32-strip -o "$measured/Quenby.exe" "$build/gui/win32/Quenby.exe"
# With the manifest Quenby must carry too (common controls 6) when the shared tools have it, so
# that both pay for it.
floor_resources=()
floor_manifest=without
if [[ -f $tools/floor/floor_win32.rc && -f $tools/floor/floor_win32.manifest ]]; then
    (cd "$tools/floor" && i686-w64-mingw32-windres floor_win32.rc -O coff -o "$measured/floor_win32_rc.o")
    floor_resources=("$measured/floor_win32_rc.o")
    floor_manifest=with
fi
i686-w64-mingw32-g++-posix -std=c++20 -O2 -municode -mwindows "$tools/floor/floor_win32.cpp" "${floor_resources[@]}" \
    -o "$measured/floor_win32.exe" -lcomctl32 -static
quenby=$measured/Quenby.exe
floor=$measured/floor_win32.exe
echo "Quenby.exe $(stat -c %s "$quenby") bytes stripped," \
    "floor_win32.exe $(stat -c %s "$floor") bytes $floor_manifest its manifest"

# One wineserver for every launch, and Wine's own processes (services, the desktop window's
# explorer) started before the first one, so that no launch pays for them or ends them.
wineserver --persistent
wine "$floor" &
first=$!
for _ in $(seq 600); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Floor-Win32"' && break
    sleep 0.05
done
wine taskkill /im floor_win32.exe >/dev/null 2>&1
wait "$first"
export SETTLE=${SETTLE:-0.5}

measure() { # prints "ms rss" of one launch of $2, whose window is titled $1
    local line
    line=$("$tools/time-to-window.sh" "$1" wine "$2") || {
        echo "time-to-window failed for $2: $line" >&2
        exit 1
    }
    awk -F'\t' '{print $1, $2}' <<<"$line"
}

source scripts/interleaved-rounds.sh
interleaved_rounds "$quenby" '^Quenby$' "$floor" '^Floor-Win32$' "$rounds" "$warmups" "$measured/rounds"
report_rounds "Quenby.exe under Wine" "$rounds" "$measured/rounds"
