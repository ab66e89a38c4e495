#!/usr/bin/env bash
# Runs a Windows program under Wine, as ctest and the Windows scripts do:
#   scripts/wine-run.sh WINE_FOLDER PROGRAM.exe [ARGUMENTS...]
#   scripts/wine-run.sh WINE_FOLDER SCRIPT [ARGUMENTS...]    a script that runs wine itself
# WINE_FOLDER (the build folder's wine/) holds a Wine prefix booted once, with wineboot, by the
# first run. Every run then gets a prefix of its own, hard-linked from that one, its own
# wineserver and its own Xvfb, so that runs in parallel never see each other's windows; at the
# end its processes are ended and its prefix removed. Nothing is written to $HOME: Wine's home
# is WINE_FOLDER/home. The program's exit code is this script's.
#   QUENBY_WINE_X="wm bus"    what x_session (scripts/x-session.sh) starts besides Xvfb
set -euo pipefail
wine_folder=$(realpath -m "$1")
shift
program=$1
shift

export WINEDEBUG=-all
# No Mono or Gecko to offer, no desktop menu entries or file associations in the Unix desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$wine_folder/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
unset XDG_RUNTIME_DIR
mkdir -p "$HOME" "$wine_folder/runs"

booted=$wine_folder/prefix
(
    flock 9
    if [[ ! -e $booted/.quenby-ready ]]; then
        rm -rf "$booted"
        WINEPREFIX=$booted wineboot --init >/dev/null 2>&1
        # Wine, not a window manager, handles the windows (unless a run asks for a manager):
        # nothing waits for a manager that is not there. A program that crashes ends at once
        # instead of waiting in a crash dialog.
        WINEPREFIX=$booted wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        WINEPREFIX=$booted wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
            >/dev/null 2>&1
        WINEPREFIX=$booted wineserver --wait
        touch "$booted/.quenby-ready"
    fi
) 9>"$wine_folder/boot.lock"

source "$(dirname "$0")/x-session.sh"
# Hard links need the same file system as the booted prefix, so the run's prefix lives beside it.
run=$(mktemp -d "$wine_folder/runs/run.XXXXXX")
wine_end() {
    wineserver --kill 2>/dev/null || true
    x_session_end
    rm -rf "$run"
}
trap wine_end EXIT
export WINEPREFIX=$run/prefix
cp -al "$booted" "$WINEPREFIX"
# The registry is the one thing a run changes in place; it gets copies of its own.
for hive in "$booted"/*.reg; do
    cp --remove-destination "$hive" "$WINEPREFIX/"
done

# With a window manager asked for, it handles the windows and draws their frames.
if [[ " ${QUENBY_WINE_X:-} " == *" wm "* ]]; then
    sed -i 's/^"Managed"="N"$/"Managed"="Y"/' "$WINEPREFIX/user.reg"
fi
# shellcheck disable=SC2086 # the parts are words
x_session 1280x1024x24 ${QUENBY_WINE_X:-}
status=0
if [[ $program == *.exe ]]; then
    wine "$program" "$@" || status=$?
else
    "$program" "$@" || status=$?
fi
exit "$status"
