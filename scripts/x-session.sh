# Sourced by the scripts and tests that show Quenby on an X server of their own. Makes a scratch
# folder ($work) and a list of processes to end ($pids); on exit it ends exactly those and
# removes the folder.
#   source scripts/x-session.sh
#   x_session 1024x768x24 wm bus      # Xvfb on a free display, then openbox, then a session bus
#   "$program" & pids+=($!)           # anything else to end at exit
work=$(mktemp -d)
pids=()
x_session_end() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap x_session_end EXIT

# A private session bus, as a desktop has one.
session_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.addr" 4>"$work/bus.pid"
    pids+=("$(cat "$work/bus.pid")")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.addr")
    export DBUS_SESSION_BUS_ADDRESS
}

x_session() {
    local screen=$1 part
    shift
    # Xvfb picks a free display itself and names it on descriptor 3.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 200); do [[ -s $work/display ]] && break; sleep 0.05; done
    if [[ ! -s $work/display ]]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    for part in "$@"; do
        case $part in
        wm)
            openbox --sm-disable >/dev/null 2>&1 &
            pids+=($!)
            for _ in $(seq 200); do
                xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
                sleep 0.05
            done
            ;;
        bus) session_bus ;;
        esac
    done
}
