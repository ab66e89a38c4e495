#!/usr/bin/env bash
# Runs a Windows program with the screen at another density, in the Wine prefix of a run of
# scripts/wine-run.sh (which starts this script):
#   at-dpi.sh DPI PROGRAM.exe [ARGUMENTS...]
# The program is told the density it is meant to see in QUENBY_EXPECT_DPI.
set -euo pipefail
dpi=$1
shift
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
QUENBY_EXPECT_DPI=$dpi exec wine "$@"
