#!/usr/bin/env bash
# Checks that every resource object of a Ninja build depends on each file its resource file
# names: the headers it includes and the icons, manifests and data its statements name, found in
# the resource file's folder, the top of the source tree or one of the further folders given. So
# after a change to any of them every program and test program built from that resource file is
# built again.
#   check-resource-deps.sh NINJA BUILD_FOLDER SOURCE_FOLDER [FOLDER...]
set -euo pipefail
ninja=$1
build=$(realpath "$2")
source=$(realpath "$3")
shift 3
folders=("$source" "$@")
failures=0
objects=0

while read -r object; do
    objects=$((objects + 1))
    query=$("$ninja" -C "$build" -t query "$object")
    # The first input after "input:" is the resource file itself; "| file" lines are the others.
    resource=$(awk '/^  input:/ { getline; print $1; exit }' <<<"$query")
    # Ninja names the files of the build folder relative to it.
    inputs=$(sed -n '/^  input:/,/^  outputs:/{s/^ *|* *//;p}' <<<"$query" |
        while read -r input; do [[ $input == /* ]] && echo "$input" || echo "$build/$input"; done)
    while read -r name; do
        found=
        for folder in "$(dirname "$resource")" "${folders[@]}"; do
            if [[ -f $folder/$name ]]; then
                found=$(realpath "$folder/$name")
                break
            fi
        done
        [[ -n $found ]] || continue
        if ! grep -qF -- "$found" <<<"$inputs"; then
            echo "$object: does not depend on $found, which $(basename "$resource") names"
            failures=$((failures + 1))
        fi
    done < <(grep -o '"[^"]*"' "$resource" | tr -d '"' | sort -u)
done < <("$ninja" -C "$build" -t targets all | sed -n 's/^\([^:]*\): RC_COMPILER.*/\1/p')

if ((objects == 0)); then
    echo "no resource objects in $build"
    exit 1
fi
echo "$objects resource objects, $failures missing dependencies"
((failures == 0))
