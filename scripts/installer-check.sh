#!/usr/bin/env bash
# The Windows installer's test, run by ctest in the windows build through scripts/wine-run.sh
# (which gives it a Wine prefix and an Xvfb of its own):
#   scripts/wine-run.sh BUILD/wine scripts/installer-check.sh BUILD
# Makes the installer with CPack's NSIS generator and, for the current user and then for all
# users, installs it silently, checks what it put where (the program, the uninstaller, the
# Start-menu entry and the installed programs' entry with the folder's size, each in that mode's
# place and not in the other's), starts the installed Quenby and closes its window, uninstalls
# silently and checks that the files and registry keys are as they were before the installation.
set -euo pipefail
build=$(realpath "$1")
: "${WINEPREFIX:?runs under scripts/wine-run.sh}"
scratch=$(mktemp -d "$WINEPREFIX/../installer.XXXXXX")

fail() {
    echo "installer-check: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G NSIS failed"; }
installer=$(ls "$scratch"/package/Quenby-*.exe)
echo "installer: $(basename "$installer"), $(stat -c %s "$installer") bytes"

drive_c=$WINEPREFIX/drive_c
# A folder Windows names by a variable, as a path here.
folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }

# What is there: every file and folder of drive C:, and every registry key, without the scratch
# places Windows programs and Wine itself write to on any run.
snapshot() {
    wineserver --wait
    {
        (cd "$drive_c" && find . | grep -v -i -E '^\./(windows/temp|users/[^/]+/temp|users/[^/]+/AppData/Local/Temp)(/|$)')
        sed -n 's/^\(\[[^]]*\]\).*/\1/p' "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg
    } | sort
}
# Wine redoes a few keys of its own on the first start in a prefix; let that happen first.
wine cmd /c exit 0
uninstall_key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Quenby\]'

# check_mode MODE PROGRAM_FOLDER START_MENU_FOLDER HIVE OTHER_HIVE
check_mode() {
    local mode=$1 folder=$2 menu=$3 hive=$4 other=$5
    snapshot >"$scratch/before"

    wine "$installer" /S "/$mode" || fail "$mode: the silent installation failed"
    wineserver --wait
    [[ -f $folder/Quenby.exe ]] || fail "$mode: no Quenby.exe in $folder"
    [[ -f $folder/Uninstall.exe ]] || fail "$mode: no uninstaller in $folder"
    [[ -f $menu/Quenby.lnk ]] || fail "$mode: no Start-menu entry in $menu"
    grep -q -i "$uninstall_key" "$WINEPREFIX/$hive" || fail "$mode: no entry among the installed programs in $hive"
    ! grep -q -i "$uninstall_key" "$WINEPREFIX/$other" || fail "$mode: an entry among the installed programs in $other"
    local entry
    entry=$(sed -n "/$uninstall_key/I,/^\$/p" "$WINEPREFIX/$hive")
    grep -q -F "/S /$mode" <<<"$entry" || fail "$mode: the entry does not uninstall in the same mode"
    # The size the list of programs shows, in KiB, is the installed folder's.
    local size bytes
    size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-fA-F]*\).*/\1/p' <<<"$entry")
    [[ -n $size ]] || fail "$mode: the entry has no EstimatedSize"
    bytes=$(find "$folder" -type f -printf '%s\n' | awk '{total += $1} END {print total}')
    ((16#$size == bytes / 1024)) ||
        fail "$mode: EstimatedSize is $((16#$size)) KiB, the folder holds $bytes bytes"

    # The installed program shows its window and ends with 0 when it is closed.
    wine "$folder/Quenby.exe" &
    local program=$!
    for _ in $(seq 600); do
        xwininfo -root -tree 2>/dev/null | grep -q '"Quenby"' && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.05
    done
    xwininfo -root -tree 2>/dev/null | grep -q '"Quenby"' || fail "$mode: the installed Quenby shows no window"
    wine taskkill /im Quenby.exe >/dev/null 2>&1 || fail "$mode: taskkill could not ask Quenby to close"
    local status=0
    wait "$program" || status=$?
    ((status == 0)) || fail "$mode: the installed Quenby ended with $status"

    # The uninstaller copies itself away and runs from there; wait for every program to end.
    wine "$folder/Uninstall.exe" /S "/$mode" || fail "$mode: the silent uninstallation failed"
    snapshot >"$scratch/after"
    if ! diff "$scratch/before" "$scratch/after" >"$scratch/left"; then
        echo "installer-check: $mode: left behind (< gone, > new):" >&2
        cat "$scratch/left" >&2
        exit 1
    fi
    echo "installer-check: $mode: installed in $folder, ran, uninstalled; nothing left behind"
}

check_mode CurrentUser "$(folder LOCALAPPDATA)/Programs/Quenby" "$(folder APPDATA)/Microsoft/Windows/Start Menu/Programs" \
    user.reg system.reg
check_mode AllUsers "$drive_c/Program Files/Quenby" "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    system.reg user.reg
rm -rf "$scratch"
