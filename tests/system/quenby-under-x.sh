#!/usr/bin/env bash
# Runs the real Quenby on its own X server (Xvfb) with a window manager (openbox) and checks it
# from outside, as a desktop sees it.
#   quenby-under-x.sh window   QUENBY XPROBE LEAKER   title, client size, fixed size, icon;
#                                                     closing ends it with 0 and no report
#   quenby-under-x.sh debugger QUENBY XPROBE LEAKER   a session under gdb, driven by keyboard:
#                                                     a failed and a good calculation, a nested
#                                                     triad; the armed leak report stays empty
#   quenby-under-x.sh leak     QUENBY XPROBE LEAKER   a program that leaks on purpose: silent
#                                                     alone, reported under gdb
# Exit code 77 (skipped) when Xvfb is not installed.
set -euo pipefail
check=$1 quenby=$2 probe=$3 leaker=$4

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 77
fi

source "$(dirname "$0")/../../scripts/x-session.sh"

fail() {
    echo "FAIL: $*"
    [[ -s $work/stderr ]] && { echo "--- program's stderr:"; cat "$work/stderr"; }
    exit 1
}

x_session 1024x768x24 wm || fail "Xvfb did not start"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

app=
start() {
    "$@" >"$work/stdout" 2>"$work/stderr" &
    app=$!
    pids+=("$app")
}
finish() {  # waits for the program and answers its exit code in $code
    set +e
    wait "$app"
    code=$?
    set -e
}
under_gdb() { gdb -q -batch -return-child-result -ex run --args "$@"; }

window=
wait_for_window() { window=$("$probe" wait Quenby 20000) || fail "no window titled Quenby appeared"; }

# The share of clearly red pixels on the error line (client area 96,58 230x19).
redness() {
    import -window "$1" png:- |
        convert png:- -crop 230x19+96+58 +repage -fx '(r > 0.7 && g < 0.3 && b < 0.3) ? 1 : 0' -format '%[fx:mean]' info:
}
# Waits until the error line of window $1 shows red (or, with $2 = none, stays without it).
expect_red() {
    local share
    for _ in $(seq 100); do
        share=$(redness "$1")
        if [[ ${2:-} == none ]]; then
            awk -v s="$share" 'BEGIN {exit !(s == 0)}' && return
            fail "the error line shows before any calculation (red share $share)"
        fi
        awk -v s="$share" 'BEGIN {exit !(s > 0.01)}' && return
        sleep 0.1
    done
    fail "the error line did not turn red (red share $share)"
}
wait_until_gone() {
    for _ in $(seq 200); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.05
    done
    fail "window $1 did not close"
}

expect_no_report() {
    if grep -q 'still alive' "$work/stderr"; then fail "the leak report spoke after a clean run"; fi
}

case $check in
window)
    start "$quenby"
    wait_for_window
    info=$(xwininfo -id "$window")
    grep -q 'Width: 342$' <<<"$info" || fail "client width is not 342: $info"
    grep -q 'Height: 122$' <<<"$info" || fail "client height is not 122: $info"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q 'minimum size: 342 by 122' <<<"$hints" || fail "no fixed minimum size: $hints"
    grep -q 'maximum size: 342 by 122' <<<"$hints" || fail "no fixed maximum size: $hints"
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" || fail "the window manager offers no close: $actions"
    grep -q '_NET_WM_ACTION_MINIMIZE' <<<"$actions" || fail "the window manager offers no minimise: $actions"
    if grep -Eq '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions"; then
        fail "the window manager offers maximise or resize: $actions"
    fi
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window does not carry the program icon"
    xprop -id "$window" WM_CLASS | grep -q '"Quenby"' || fail "unexpected WM_CLASS"
    "$probe" close "$window"
    finish
    ((code == 0)) || fail "closing the window ended Quenby with exit code $code"
    expect_no_report
    ;;
debugger)
    command -v gdb >/dev/null || fail "gdb is not installed"
    start under_gdb "$quenby"
    wait_for_window
    expect_red "$window" none
    # 10 Div 0: first operand, Tab, second operand, Tab, the list down to Div, Tab, Do Calc.
    "$probe" keys "$window" End BackSpace 1 0 Tab End BackSpace 0 Tab Down Down Down Tab space
    expect_red "$window"
    # On past the result and the error line, now shown, to "Open Another MVP Triad".
    "$probe" keys "$window" Tab Tab Tab space
    second=$("$probe" wait Quenby 20000 "$window") || fail "no second window opened"
    expect_red "$second" none
    # The window below takes no input while the modal one is open: not even a close.
    "$probe" close "$window"
    sleep 0.3
    xwininfo -id "$window" 2>/dev/null | grep -q IsViewable || fail "the main window closed under a modal window"
    "$probe" keys "$second" End BackSpace 7 Tab End BackSpace 2 Tab Down Tab space
    "$probe" close "$second"
    wait_until_gone "$second"
    "$probe" close "$window"
    finish
    ((code == 0)) || fail "under gdb, closing the window ended Quenby with exit code $code"
    expect_no_report
    ;;
leak)
    command -v gdb >/dev/null || fail "gdb is not installed"
    export QT_QPA_PLATFORM=offscreen
    start "$leaker"
    finish
    ((code == 0)) || fail "without a debugger the report should stay disarmed (exit code $code)"
    grep -q 'still alive' "$work/stderr" && fail "the report spoke without a debugger"
    start under_gdb "$leaker"
    finish
    ((code == 3)) || fail "under gdb the leaking program should report (exit code $code)"
    for leaked in 'quenby::TCalculatorService x 1' 'quenby::TfrmCalculatorView x 1' 'quenby::TGUIEdit x 1' \
        'quenby::TGUISelectableList x 1'; do
        grep -qF "$leaked" "$work/stderr" || fail "the report does not list $leaked"
    done
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "PASS: $check"
