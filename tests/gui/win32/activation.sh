#!/usr/bin/env bash
# A keyboard user's session with Quenby.exe under a window manager (openbox), with real keys
# through the X server, in the Wine prefix of a run of scripts/wine-run.sh with QUENBY_WINE_X=wm
# (which starts this script):
#   activation.sh QUENBY.EXE
# A window opened by the user's own command must be the window manager's active window, or the
# manager's Alt+F4 goes to the window under it. Space on "Open Another MVP Triad" opens a nested
# window, then again in that one; each must become active, and Alt+F4 closes each in turn, the
# main window last, which ends the program with exit code 0.
set -euo pipefail
program=$1
failures=0

check() {
    if eval "$1"; then
        echo "ok: $2"
    else
        echo "FAILED: $2"
        failures=$((failures + 1))
    fi
}

# Polls a condition for up to ten seconds.
until_true() {
    for _ in $(seq 100); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

windows() { xdotool search --onlyvisible --name '^Quenby$' 2>/dev/null | wc -l; }
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
active() { xdotool getactivewindow 2>/dev/null || true; }

wine "$program" &
quenby=$!
check "until_true '[[ \$(windows) -eq 1 && \$(active_name) == Quenby ]]'" "the main window appears, active"
main=$(active)
for level in 1 2; do
    opener=$(active)
    # From the first operand, Shift+Tab goes round to "Open Another MVP Triad".
    xdotool key --clearmodifiers shift+Tab
    xdotool key --clearmodifiers space
    check "until_true '[[ \$(windows) -eq $((level + 1)) ]]'" "Space on Open Another MVP Triad opens window $level"
    check "until_true '[[ \$(active) != $opener && \$(active_name) == Quenby ]]'" \
        "the window it opened is the active window"
done
for level in 2 1; do
    xdotool key --clearmodifiers alt+F4
    check "until_true '[[ \$(windows) -eq $level ]]'" "Alt+F4 closes the nested window $level"
done
check "until_true '[[ \$(active) == $main ]]'" "the main window is active again"
xdotool key --clearmodifiers alt+F4
status=0
if ! timeout 20 tail --pid=$quenby -f /dev/null; then
    kill $quenby
fi
wait $quenby || status=$?
check "[[ $status -eq 0 ]]" "Alt+F4 on the main window ends the program with exit code 0"
exit $((failures == 0 ? 0 : 1))
