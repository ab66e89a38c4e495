# Sourced by the scripts and tests that show Quenby in a Wayland session of their own: weston
# with its headless backend, on a socket in a private XDG_RUNTIME_DIR inside $work. Shares
# x-session.sh's scratch folder ($work) and its list of processes ended at exit ($pids).
#   source scripts/wayland-session.sh
#   wayland_session WESTON_PROBE [SCALE]     weston 640x400 at SCALE (default 1) with the probe
#                                            module; afterwards WAYLAND_DISPLAY and
#                                            QT_QPA_PLATFORM=wayland are set, DISPLAY is not
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

wayland_session() {
    local module=$1 scale=${2:-1}
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY
    # The pixman renderer, so that the screenshooter has pixels to read; --debug lets it.
    weston --backend=headless-backend.so --use-pixman --width=640 --height=400 --scale="$scale" \
        --socket=wayland-quenby --idle-time=0 --debug --modules="$module" \
        --log="$work/weston.log" ${WESTON_LOG_SCOPES:+--logger-scopes=$WESTON_LOG_SCOPES} >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do
        [[ -S $XDG_RUNTIME_DIR/quenby-probe ]] && break
        sleep 0.05
    done
    if [[ ! -S $XDG_RUNTIME_DIR/quenby-probe ]]; then
        echo "weston did not start:" >&2
        cat "$work/weston.log" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=wayland-quenby QT_QPA_PLATFORM=wayland
}
