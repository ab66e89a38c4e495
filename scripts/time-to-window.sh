#!/usr/bin/env bash
# Time-to-window and resident memory of Quenby against the floor window (bench/qt: the same
# controls in a bare Qt Widgets window), measured interleaved under one Xvfb and one session bus.
# Prints each round and then the median ratios Quenby / floor; goals: time <= 1.05, RSS <= 1.10.
#   scripts/time-to-window.sh [ROUNDS]        default 61 rounds after 3 warm-up rounds
#   scripts/time-to-window.sh --wayland [ROUNDS]
#       the same under one headless weston instead: from exec until the compositor shows the
#       window's first frame, as the whole-program tests' probe module sees it
# (single rounds on a loaded machine scatter by a quarter either way; fewer rounds move the median)
# Builds the default preset first; QUENBY_BUILD=DIR measures an already built tree instead.
# Uses the time-to-window tool of the shared tools folder beside the repository
# (../shared/tools/time-to-window); without it the script says so and exits 0.
# Wall-clock times move with the machine's load; where valgrind is installed the script also
# counts the instructions each program executes from exec until it has shown its window and
# been closed again, which does not.
set -euo pipefail
cd "$(dirname "$0")/.."
session=x11
if [[ ${1:-} == --wayland ]]; then
    session=wayland
    shift
fi
rounds=${1:-61}
warmups=3

tool=$PWD/../shared/tools/time-to-window/time-to-window.sh
if [[ $session == x11 && ! -x $tool ]]; then
    echo "time-to-window: ../shared/tools/time-to-window is not there; nothing measured"
    exit 0
fi

build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target Quenby FloorWindow XProbe WaylandProbe WestonProbe >/dev/null
    build=build/default
fi
build=$(cd "$build" && pwd)
quenby=$build/gui/qt/Quenby
floor=$build/bench/qt/FloorWindow
export SETTLE=${SETTLE:-0.5}

source scripts/wayland-session.sh
if [[ $session == x11 ]]; then
    probe=$build/tests/gui/qt/system/XProbe
    x_session 1280x1024x24 bus
    measure() {  # PATTERN PROGRAM: prints "ms rss" of one launch
        local line
        line=$("$tool" "$1" "$2") || { echo "time-to-window failed for $2: $line" >&2; exit 1; }
        awk -F'\t' '{print $1, $2}' <<<"$line"
    }
else
    probe=$build/tests/gui/qt/system/WaylandProbe
    wayland_session "$build/tests/gui/qt/system/WestonProbe.so"
    session_bus
    # The probe answers from inside the compositor within a millisecond of the first frame; the
    # program is ended by its id, as the X11 tool does, once its memory has been read.
    measure() {  # PATTERN PROGRAM: prints "ms rss" of one launch
        local title=${1#^} start end pid rss
        title=${title%$}
        start=$(date +%s%N)
        "$2" >/dev/null 2>&1 &
        pid=$!
        "$probe" wait "$title" 30000 >/dev/null || { echo "time-to-window: no window $title" >&2; exit 1; }
        end=$(date +%s%N)
        sleep "$SETTLE"
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
        awk -v s="$start" -v e="$end" -v r="$rss" 'BEGIN {printf "%.2f %d\n", (e - s) / 1e6, r}'
    }
fi

source scripts/interleaved-rounds.sh
interleaved_rounds "$quenby" '^Quenby$' "$floor" '^Floor$' "$rounds" "$warmups" "$work/rounds"
report_rounds "Quenby ($session)" "$rounds" "$work/rounds"

# On Wayland a program can stall at exit in Qt 6.4 (see tests/gui/qt/system/quenby-session.sh), which
# would hold up the close this count waits for.
if [[ $session == x11 ]] && command -v valgrind >/dev/null && [[ -x $probe ]]; then
    instructions() {  # instructions executed by $2 from exec until its window titled $1 is closed
        local log=$work/callgrind.log pid window
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$2" >/dev/null 2>"$log" &
        pid=$!
        window=$("$probe" wait "$1" 60000)
        sleep 0.5
        "$probe" close "$window"
        wait "$pid" || true
        awk '/Collected :/ {print $NF}' "$log"
    }
    q_ins=$(instructions Quenby "$quenby")
    f_ins=$(instructions Floor "$floor")
    awk -v q="$q_ins" -v f="$f_ins" \
        'BEGIN {printf "instructions to window and close: Quenby %.1f M, floor %.1f M, ratio %.3f\n", q / 1e6, f / 1e6, q / f}'
fi
