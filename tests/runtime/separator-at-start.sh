#!/usr/bin/env bash
# Runs SeparatorAtStart under a German locale (comma) and under C (full stop); the German one is
# compiled for the run, so that no locale needs to be installed (only the locales package's
# sources):
#   separator-at-start.sh SeparatorAtStart
set -euo pipefail
program=$1
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1 || {
    echo "separator-at-start: localedef could not build de_DE.UTF-8"
    exit 77
}
for start in de_DE.UTF-8 C; do
    LOCPATH=$locales LC_ALL=$start "$program"
done
