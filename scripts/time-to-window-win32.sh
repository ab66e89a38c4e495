#!/usr/bin/env bash
# Time-to-window and resident memory of Quenby.exe against the bare Win32 floor window
# (bench/win32/FloorWin32.cpp: the same controls, Quenby.exe's manifest, nothing else), both
# started under Wine in one prefix, with one wineserver kept running, on one Xvfb, interleaved.
# Prints each round and then the medians and the ratios Quenby / floor; goals: time <= 1.05, RSS
# <= 1.10. Wine's own start-up is in both figures. Besides the wall-clock time each round has the
# CPU time of the program's own process (the Windows program: wine execs its loader in place)
# from exec to its window, that of the whole session (the program, the wineserver, which does
# much of a Windows program's work under Wine, and the X server) and the program's page faults
# until then, which move much less with the load.
#   scripts/time-to-window-win32.sh [--against OTHER.exe] [ROUNDS]   default 61 rounds, 3 warm-ups
#   --against OTHER.exe   measure Quenby.exe against another build of it instead of the floor
#                         (scripts/time-to-window-ab.sh builds two commits and does this)
# Builds Quenby.exe and the floor with the windows preset, and the measuring tool
# (bench/window/TimeToWindow) with the default preset, first; QUENBY_BUILD=DIR takes Quenby.exe
# from an already built windows tree instead. The programs are measured stripped, as the
# installer ships them.
set -euo pipefail
cd "$(dirname "$0")/.."
against=
if [[ ${1:-} == --against ]]; then
    against=$(realpath "$2")
    shift 2
fi
rounds=${1:-61}
warmups=3

# Under scripts/wine-run.sh: a Wine prefix, an Xvfb and a session bus of its own.
if [[ -z ${QUENBY_TTW_PREFIX:-} ]]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target Quenby FloorWin32 >/dev/null
    cmake --preset default >/dev/null
    cmake --build --preset default --target TimeToWindow >/dev/null
    build=$(realpath "${QUENBY_BUILD:-build/windows}")
    args=("$rounds")
    [[ -n $against ]] && args=(--against "$against" "$rounds")
    QUENBY_TTW_PREFIX=1 QUENBY_WINE_X=bus QUENBY_BUILD=$build exec scripts/wine-run.sh build/windows/wine "$0" \
        "${args[@]}"
fi

measured=$(mktemp -d "$WINEPREFIX/../ttw.XXXXXX")
i686-w64-mingw32-strip -o "$measured/Quenby.exe" "$QUENBY_BUILD/gui/win32/Quenby.exe"
quenby=$measured/Quenby.exe
if [[ -n $against ]]; then
    mkdir "$measured/against"
    floor=$measured/against/Quenby.exe
    i686-w64-mingw32-strip -o "$floor" "$against"
    floor_title=Quenby
    floor_name=$against
else
    floor=$measured/FloorWin32.exe
    i686-w64-mingw32-strip -o "$floor" build/windows/bench/win32/FloorWin32.exe
    floor_title=Floor-Win32
    floor_name=floor
fi
echo "measured stripped: Quenby.exe $(stat -c %s "$quenby") bytes, $floor_name $(stat -c %s "$floor") bytes"

# One wineserver for every launch, and Wine's own processes (services, the desktop window's
# explorer) started before the first one, so that no launch pays for them or ends them. The
# server's CPU time is counted in each launch's session's (scripts/wine-run.sh ends it).
wineserver --persistent --foreground &
server=$!
wine "$floor" &
first=$!
for _ in $(seq 600); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"$floor_title\"" && break
    sleep 0.05
done
wine taskkill /im "$(basename "$floor")" >/dev/null 2>&1
wait "$first"
settle_ms=$(awk -v s="${SETTLE:-0.5}" 'BEGIN {printf "%d", s * 1000}')

measure() { # TITLE PROGRAM: prints "ms cpu_ms page_faults rss_kib session_cpu_ms" of one launch
    build/default/bench/window/TimeToWindow --also "$server" "$1" 30000 "$settle_ms" wine "$2" 2>>"$measured/programs.log" || {
        echo "time-to-window failed for $2:" >&2
        tail -5 "$measured/programs.log" >&2
        exit 1
    }
}

source scripts/interleaved-rounds.sh
interleaved_rounds "$quenby" Quenby "$floor" "$floor_title" "$rounds" "$warmups" "$measured/rounds"
report_rounds "Quenby.exe under Wine" "$floor_name" "$measured/rounds"
if [[ -z $against ]]; then
    echo "goals: time to window <= 1.05, resident memory <= 1.10 against the floor"
fi
