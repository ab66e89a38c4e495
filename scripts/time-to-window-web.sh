#!/usr/bin/env bash
# Time to interactive of Quenby's page against the web floor page of the shared tools
# (../shared/tools/time-to-window/floor/floor_web.cpp: a bare emscripten page with the same
# controls, nothing else), each loaded in a fresh browser context of Debian's headless Chromium,
# interleaved (web/ttw-web.mjs). Prints each round, the medians and the median of the per-round
# ratios Quenby / floor (goal <= 1.25), then the site's transfer size: index.html, Quenby.js and
# Quenby.wasm, each gzip -9 (goal <= 150 KiB).
#   scripts/time-to-window-web.sh [ROUNDS]   default 31 rounds, after the tool's 2 warm-up rounds
# Builds the page with the web preset first; QUENBY_BUILD=DIR measures an already built tree
# instead. Without the shared tools beside the repository the script says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-31}

tools=$PWD/../shared/tools/time-to-window
if [[ ! -f $tools/web/ttw-web.mjs || ! -x $tools/floor/build-web.sh ]]; then
    echo "time-to-window-web: ../shared/tools/time-to-window is not there; nothing measured"
    exit 0
fi

build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset web >/dev/null
    cmake --build --preset web --target Quenby >/dev/null
    build=build/web
fi
site=$(realpath "$build/site")

floor=$(mktemp -d)
trap 'rm -rf "$floor"' EXIT
FLOOR_OUT=$floor "$tools/floor/build-web.sh" >/dev/null

echo "round   Quenby ms  floor ms   ratio  heap KiB (Quenby, floor)"
node "$tools/web/ttw-web.mjs" "$rounds" "$site" "$floor/web"

total=0
for file in index.html Quenby.js Quenby.wasm; do
    size=$(gzip -9c "$site/$file" | wc -c)
    total=$((total + size))
    echo "transfer: $file $(stat -c %s "$site/$file") bytes, $size gzip -9"
done
awk -v total="$total" 'BEGIN { printf "transfer: the site, gzip -9: %d bytes (%.1f KiB)\n", total, total / 1024 }'
