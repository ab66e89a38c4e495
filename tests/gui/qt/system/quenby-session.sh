#!/usr/bin/env bash
# Runs the real Quenby in a desktop session of its own and checks it from outside, as the desktop
# sees it. The same checks run on X11 (Xvfb with openbox; PROBE is XProbe) and on Wayland (weston
# with its headless backend; PROBE is WaylandProbe and MODULE the WestonProbe module weston loads).
#   quenby-session.sh x11|wayland window   QUENBY PROBE LEAKER [MODULE]
#       title, client size, fixed size, icon; closing ends it with 0 and no report
#   quenby-session.sh x11|wayland debugger QUENBY PROBE LEAKER [MODULE]
#       a session under gdb, driven by keyboard: a failed and a good calculation, a nested triad
#       that keeps the main window from closing; closed in reverse order, the armed leak report
#       stays empty
#   quenby-session.sh wayland scale QUENBY PROBE LEAKER MODULE
#       on a screen of scale 2 the window draws its own pixels at twice its size, so that the
#       compositor need not enlarge (and blur) them
#   quenby-session.sh x11 leak QUENBY PROBE LEAKER
#       a program that leaks on purpose: silent alone, reported under gdb
# Exit code 77 (skipped) when the session's server is not installed.
set -euo pipefail
session=$1 check=$2 quenby=$3 probe=$4 leaker=$5 module=${6:-}
here=$(cd "$(dirname "$0")" && pwd)

server=Xvfb
[[ $session == wayland ]] && server=weston
if ! command -v "$server" >/dev/null; then
    echo "$server is not installed: skipped"
    exit 77
fi

source "$here/../../../../scripts/wayland-session.sh"

fail() {
    echo "FAIL ($session): $*"
    [[ -s $work/stderr ]] && { echo "--- program's stderr:"; cat "$work/stderr"; }
    exit 1
}

case $session in
x11)
    x_session 1024x768x24 wm || fail "Xvfb did not start"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    ;;
wayland)
    scale=1
    [[ $check == scale ]] && scale=2
    wayland_session "$module" "$scale" || fail "weston did not start"
    ;;
*)
    fail "unknown session $session"
    ;;
esac

app=
start() {
    "$@" >"$work/stdout" 2>"$work/stderr" &
    app=$!
    pids+=("$app")
}
# Qt 6.4's Wayland client can stall at exit: ~QWaylandDisplay waits for its event thread, which
# waits in wl_display_read_events for a reader that is gone (a bare Qt window stalls the same
# way). A program found stalled there is ended, and the checks it could not reach (its exit code,
# the leak report after it) are reported as not made; any other stall fails.
stalled=
descendant_named() {  # PID NAME: the first process below PID called NAME
    local child found
    for child in $(pgrep -P "$1"); do
        if [[ $(cat "/proc/$child/comm" 2>/dev/null) == "$2" ]]; then
            echo "$child"
            return
        fi
        found=$(descendant_named "$child" "$2")
        [[ -z $found ]] || { echo "$found"; return; }
    done
}
finish() {  # waits for the program and answers its exit code in $code
    local inferior trace=$work/stall.txt
    for _ in $(seq 50); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        inferior=$(descendant_named "$app" Quenby)
        if [[ -n $inferior ]]; then  # under gdb, which prints the stacks when the program stops
            kill -INT "$inferior"
            sleep 2
            cp "$work/stdout" "$trace"
        else
            inferior=$app
            gdb -q -batch -p "$inferior" -ex 'thread apply all bt' >"$trace" 2>&1 || true
        fi
        kill -KILL "$inferior" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        grep -q 'QWaylandDisplay::~QWaylandDisplay' "$trace" || { cat "$trace"; fail "the program did not end"; }
        echo "NOTE ($session): Qt's Wayland client stalled at exit; exit code and leak report not checked"
        stalled=yes
        code=0
        return
    fi
    set +e
    wait "$app"
    code=$?
    set -e
}
under_gdb() { gdb -q -batch -return-child-result -ex run -ex 'thread apply all bt' --args "$@"; }

window=
wait_for_window() { window=$("$probe" wait Quenby 20000) || fail "no window titled Quenby appeared"; }

# What the compositor knows of a Wayland window: "fact WINDOW NAME" prints the fact's value.
fact() { "$probe" info "$1" | awk -v fact="$2" '$1 == fact {$1 = ""; sub(/^ /, ""); print}'; }

# A picture of window $1's client area, without the frame around it, as PNG on stdout.
client_shot() {
    case $session in
    x11) import -window "$1" png:- ;;
    wayland)
        # The whole screen, cut to the window; Qt draws the title bar itself, around a client
        # area of the size it asks as the window's minimum.
        local shot=$work/shots x y width height client_w client_h side top
        mkdir -p "$shot" && rm -f "$shot"/*.png
        (cd "$shot" && weston-screenshooter >/dev/null 2>&1)
        read -r x y <<<"$(fact "$1" position)"
        read -r width height <<<"$(fact "$1" geometry)"
        read -r client_w client_h <<<"$(fact "$1" min)"
        side=$(((width - client_w) / 2))
        top=$((height - client_h - side))
        convert "$shot"/*.png -crop "${client_w}x${client_h}+$((x + side))+$((y + top))" +repage png:-
        ;;
    esac
}
# The share of clearly red pixels on the error line (client area 96,58 230x19).
redness() {
    client_shot "$1" |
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
shown() {
    case $session in
    x11) xwininfo -id "$1" 2>/dev/null | grep -q IsViewable ;;
    wayland) "$probe" info "$1" >/dev/null 2>&1 ;;
    esac
}
wait_until_gone() {
    for _ in $(seq 200); do
        shown "$1" || return 0
        sleep 0.05
    done
    fail "window $1 did not close"
}

# Window $1's title, client size that no one can change, its icon and the desktop entry.
expect_identity() {
    case $session in
    x11)
        local info hints actions
        info=$(xwininfo -id "$1")
        grep -q 'Width: 342$' <<<"$info" || fail "client width is not 342: $info"
        grep -q 'Height: 122$' <<<"$info" || fail "client height is not 122: $info"
        hints=$(xprop -id "$1" WM_NORMAL_HINTS)
        grep -q 'minimum size: 342 by 122' <<<"$hints" || fail "no fixed minimum size: $hints"
        grep -q 'maximum size: 342 by 122' <<<"$hints" || fail "no fixed maximum size: $hints"
        actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
        grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" || fail "the window manager offers no close: $actions"
        grep -q '_NET_WM_ACTION_MINIMIZE' <<<"$actions" || fail "the window manager offers no minimise: $actions"
        if grep -Eq '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions"; then
            fail "the window manager offers maximise or resize: $actions"
        fi
        xprop -id "$1" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window does not carry the program icon"
        xprop -id "$1" WM_CLASS | grep -q '"Quenby"' || fail "unexpected WM_CLASS"
        ;;
    wayland)
        local geometry
        [[ $(fact "$1" title) == Quenby ]] || fail "the title is not Quenby: $(fact "$1" title)"
        # Wayland carries no icon: the desktop finds the desktop entry named after the app id
        # and shows the icon that names.
        local app_id entry icon
        app_id=$(fact "$1" app_id)
        entry=$here/../../../../packaging/$app_id.desktop
        [[ -n $app_id && -f $entry ]] || fail "no desktop entry is named after the app id '$app_id'"
        icon=$(sed -n 's/^Icon=//p' "$entry")
        [[ -n $icon && -f $here/../../../../packaging/icons/$icon.png ]] || fail "the desktop entry names no icon of ours"
        [[ $(fact "$1" min) == "342 122" ]] || fail "the minimum size is not 342x122: $(fact "$1" min)"
        [[ $(fact "$1" max) == "342 122" ]] || fail "the maximum size is not 342x122: $(fact "$1" max)"
        geometry=$(fact "$1" geometry)
        "$probe" resize "$1" 500 300
        sleep 0.3
        [[ $(fact "$1" geometry) == "$geometry" ]] ||
            fail "the compositor resized the window from $geometry to $(fact "$1" geometry)"
        ;;
    esac
}

expect_no_report() {
    [[ -z $stalled ]] || return 0
    if grep -q 'still alive' "$work/stderr"; then fail "the leak report spoke after a clean run"; fi
}

case $check in
window)
    if [[ $session == wayland ]]; then
        # Without the title bar Qt draws on Wayland the window is exactly its client area.
        QT_WAYLAND_DISABLE_WINDOWDECORATION=1 start "$quenby"
        wait_for_window
        [[ $(fact "$window" geometry) == "342 122" ]] || fail "the client size is not 342x122: $(fact "$window" geometry)"
        "$probe" close "$window"
        finish
        ((code == 0)) || fail "closing the undecorated window ended Quenby with exit code $code"
    fi
    start "$quenby"
    wait_for_window
    expect_identity "$window"
    "$probe" close "$window"
    finish
    ((code == 0)) || fail "closing the window ended Quenby with exit code $code"
    expect_no_report
    ;;
scale)
    start "$quenby"
    wait_for_window
    read -r width height <<<"$(fact "$window" geometry)"
    [[ $(fact "$window" buffer_scale) == 2 ]] || fail "the window draws at scale $(fact "$window" buffer_scale), not 2"
    [[ $(fact "$window" buffer) == "$((width * 2)) $((height * 2))" ]] ||
        fail "the window's pixels are $(fact "$window" buffer) for a window of $width x $height"
    [[ $(fact "$window" min) == "342 122" ]] || fail "the client size changed with the scale: $(fact "$window" min)"
    "$probe" close "$window"
    finish
    ((code == 0)) || fail "closing the window ended Quenby with exit code $code"
    ;;
debugger)
    command -v gdb >/dev/null || fail "gdb is not installed"
    start under_gdb "$quenby"
    wait_for_window
    expect_red "$window" none
    # 10 Div 0: first operand, Tab, second operand, Tab, Div typed into the list by its first
    # letter, Tab, Button1.
    "$probe" keys "$window" End BackSpace 1 0 Tab End BackSpace 0 Tab d Tab space
    expect_red "$window"
    # On past the result and the error line, now shown, to "Open Another MVP Triad".
    "$probe" keys "$window" Tab Tab Tab space
    second=$("$probe" wait Quenby 20000 "$window") || fail "no second window opened"
    expect_red "$second" none
    # Kept over the window that opened it, and no taskbar entry of its own.
    case $session in
    x11) owner=$(xprop -id "$second" WM_TRANSIENT_FOR | awk '/window id/ {printf "0x%x", $NF}') ;;
    wayland) owner=$(fact "$second" parent) ;;
    esac
    [[ $owner == "$window" ]] ||
        fail "the nested window is transient for ${owner:-nothing}, not for the main window $window"
    # The window below takes no input while the modal one is open: not even a close.
    "$probe" close "$window"
    sleep 0.3
    shown "$window" || fail "the main window closed under a modal window"
    # 7 Sub 2 in the nested window, then closing it and the main window, in that order.
    "$probe" keys "$second" End BackSpace 7 Tab End BackSpace 2 Tab s Tab space
    "$probe" close "$second"
    wait_until_gone "$second"
    shown "$window" || fail "the main window closed with the nested one"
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
echo "PASS ($session): $check"
