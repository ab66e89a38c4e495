#!/usr/bin/env bash
# The Windows installer's test, run by ctest in the windows build through scripts/wine-run.sh
# (which gives it a Wine prefix and an Xvfb of its own):
#   scripts/wine-run.sh BUILD/wine scripts/installer-check.sh BUILD
# Makes the installer with CPack's NSIS generator, installs it silently, checks what it put
# where, starts the installed Quenby and closes its window, uninstalls silently and checks that
# the files and registry keys are as they were before the installation.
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
program_files="$drive_c/Program Files/Quenby"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quenby"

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
snapshot >"$scratch/before"

wine "$installer" /S || fail "the silent installation failed"
wineserver --wait
[[ -f $program_files/Quenby.exe ]] || fail "no Quenby.exe in Program Files"
[[ -f $program_files/Uninstall.exe ]] || fail "no uninstaller in Program Files"
[[ -f $start_menu/Quenby.lnk ]] || fail "no Start-menu entry"
grep -q -i 'Uninstall\\\\Quenby\]' "$WINEPREFIX/system.reg" || fail "no entry among the installed programs"

# The installed program shows its window and ends with 0 when it is closed.
wine "C:\\Program Files\\Quenby\\Quenby.exe" &
program=$!
for _ in $(seq 600); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Quenby"' && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.05
done
xwininfo -root -tree 2>/dev/null | grep -q '"Quenby"' || fail "the installed Quenby shows no window"
wine taskkill /im Quenby.exe >/dev/null 2>&1 || fail "taskkill could not ask Quenby to close"
status=0
wait "$program" || status=$?
((status == 0)) || fail "the installed Quenby ended with $status"

# The uninstaller copies itself away and runs from there; wait for every program to end.
wine "C:\\Program Files\\Quenby\\Uninstall.exe" /S || fail "the silent uninstallation failed"
snapshot >"$scratch/after"
if ! diff "$scratch/before" "$scratch/after" >"$scratch/left"; then
    echo "installer-check: left behind (< gone, > new):" >&2
    cat "$scratch/left" >&2
    exit 1
fi
rm -rf "$scratch"
echo "installer-check: installed, ran, uninstalled; nothing left behind"
