#!/usr/bin/env bash
# Fails when a Windows program imports a library that the loader could take from the program's
# own folder: every library it imports is resolved before any code of it runs, before it can
# restrict where libraries load from, so a program of ours imports only the system's own known
# libraries and the common controls (which its manifest redirects). Everything else is looked up
# after start-up, from the system folder only.
#   scripts/check-imports.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
allowed=" comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll "
status=0
for program in "$@"; do
    while read -r dll; do
        if [[ $allowed != *" ${dll,,} "* ]]; then
            echo "check-imports: $(basename "$program") imports $dll"
            status=1
        fi
    done < <("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
done
if ((status == 0)); then
    echo "check-imports: $# programs import only the system's known libraries"
fi
exit $status
