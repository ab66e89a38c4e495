#!/usr/bin/env bash
# Time-to-window and resident memory of Quenby against the floor window (bench/qt/FloorWindow:
# the same controls in a bare Qt Widgets window), measured interleaved under one Xvfb and one
# session bus. Prints each round and then the medians and the ratios Quenby / floor; goals: time
# <= 1.05, RSS <= 1.10. Besides the wall-clock time, which moves with the machine's load, each
# round has the CPU time of the program's own process from exec to its window, that of the whole
# session (the program and the X server or the compositor) and the program's page faults until
# then, which move much less.
#   scripts/time-to-window.sh [--against PROGRAM] [ROUNDS]   default 61 rounds after 3 warm-ups
#   scripts/time-to-window.sh --wayland [--against PROGRAM] [ROUNDS]
#       the same under one headless weston instead: from exec until the compositor shows the
#       window's first frame, as the whole-program tests' probe module sees it
#   --against PROGRAM   measure Quenby against another build of Quenby instead of the floor
#                       (scripts/time-to-window-ab.sh builds two commits and does this)
# (single rounds on a loaded machine scatter by a quarter either way; fewer rounds move the median)
# Builds the default preset first; QUENBY_BUILD=DIR measures an already built tree instead (its
# Quenby; the floor and the measuring tool, bench/window, come from this checkout's default build).
# The window is seen by bench/window/TimeToWindow, which waits for the X server's events. Where
# valgrind is installed the script also counts the instructions each program executes from exec
# until it has shown its window and been closed again.
set -euo pipefail
cd "$(dirname "$0")/.."
session=x11
against=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --wayland) session=wayland ;;
    --against)
        against=$(realpath "$2")
        shift
        ;;
    *)
        echo "time-to-window: unknown option $1" >&2
        exit 2
        ;;
    esac
    shift
done
rounds=${1:-61}
warmups=3

cmake --preset default >/dev/null
cmake --build --preset default --target Quenby FloorWindow FloorXlib TimeToWindow XProbe WaylandProbe WestonProbe \
    >/dev/null
tools=$PWD/build/default
build=$(realpath "${QUENBY_BUILD:-build/default}")
quenby=$build/gui/qt/Quenby
floor=$tools/bench/qt/FloorWindow
floor_title=Floor
floor_name=floor
if [[ -n $against ]]; then
    floor=$against
    floor_title=Quenby
    floor_name=$against
fi
settle_ms=$(awk -v s="${SETTLE:-0.5}" 'BEGIN {printf "%d", s * 1000}')

source scripts/wayland-session.sh
if [[ $session == x11 ]]; then
    probe=$tools/tests/system/XProbe
    x_session 1280x1024x24 bus
    measure() { # TITLE PROGRAM: prints "ms cpu_ms page_faults rss_kib session_cpu_ms" of one launch
        "$tools/bench/window/TimeToWindow" "$1" 30000 "$settle_ms" "$2" 2>>"$work/programs.log" || {
            echo "time-to-window failed for $2:" >&2
            tail -5 "$work/programs.log" >&2
            exit 1
        }
    }
else
    probe=$tools/tests/system/WaylandProbe
    wayland_session "$tools/tests/system/WestonProbe.so"
    weston=${pids[-1]}
    session_bus
    thread_cpu_ms() { # PID: the CPU time of the process's live threads, from their scheduler statistics
        cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%.2f", ns / 1e6}'
    }
    # The probe answers from inside the compositor within a millisecond of the first frame; the
    # CPU times are those of the program's threads then and of the compositor's since the start,
    # and the program is ended by its id once its memory has been read.
    measure() { # TITLE PROGRAM: prints "ms cpu_ms page_faults rss_kib session_cpu_ms" of one launch
        local start end pid cpu faults rss compositor
        compositor=$(thread_cpu_ms "$weston")
        start=$(date +%s%N)
        "$2" >/dev/null 2>&1 &
        pid=$!
        "$probe" wait "$1" 30000 >/dev/null || {
            echo "time-to-window: no window $1" >&2
            exit 1
        }
        end=$(date +%s%N)
        cpu=$(thread_cpu_ms "$pid")
        compositor=$(awk -v a="$compositor" -v b="$(thread_cpu_ms "$weston")" 'BEGIN {printf "%.2f", b - a}')
        faults=$(sed 's/.*) //' "/proc/$pid/stat" | awk '{print $8 + $10}')
        sleep "${SETTLE:-0.5}"
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
        awk -v s="$start" -v e="$end" -v c="$cpu" -v w="$compositor" -v f="$faults" -v r="$rss" \
            'BEGIN {printf "%.2f %s %s %s %.2f\n", (e - s) / 1e6, c, f, r, c + w}'

    }
fi

source scripts/interleaved-rounds.sh
interleaved_rounds "$quenby" Quenby "$floor" "$floor_title" "$rounds" "$warmups" "$work/rounds"
report_rounds "Quenby ($session)" "$floor_name" "$work/rounds"
if [[ -z $against ]]; then
    echo "goals: time to window <= 1.05, resident memory <= 1.10 against the floor"
fi

if [[ $session == x11 && -z $against ]]; then
    # What any X client pays, toolkit or not: one plain window.
    for _ in $(seq 11); do measure Floor-Xlib "$tools/bench/window/FloorXlib"; done >"$work/xlib"
    echo "a plain Xlib window (bench/window/FloorXlib), medians of 11 launches:" \
        "$(median_of 1 "$work/xlib") ms, CPU $(median_of 2 "$work/xlib") ms, $(median_of 3 "$work/xlib") page faults"
fi

# On Wayland a program can stall at exit in Qt 6.4 (see tests/system/quenby-session.sh), which
# would hold up the close this count waits for.
if [[ $session == x11 ]] && command -v valgrind >/dev/null && [[ -x $probe ]]; then
    instructions() { # instructions executed by $2 from exec until its window titled $1 is closed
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
    f_ins=$(instructions "$floor_title" "$floor")
    awk -v q="$q_ins" -v f="$f_ins" -v n="$floor_name" \
        'BEGIN {printf "instructions to window and close: Quenby %.1f M, %s %.1f M, ratio %.3f\n", q / 1e6, n, f / 1e6, q / f}'
fi
