#!/usr/bin/env bash
# Time to interactive of Quenby's page against the web floor page (bench/web/FloorWeb.cpp: a bare
# emscripten page with the same controls, nothing else), each loaded in a fresh browser context of
# Debian's headless Chromium, interleaved (bench/web/TimeToInteractive.mjs). Prints each round, the
# medians and the median of the per-round ratios Quenby / floor with its 95 % range (goal <= 1.25),
# then the site's transfer size: index.html, Quenby.js and Quenby.wasm, each gzip -9 (goal
# <= 150 KiB).
#   scripts/time-to-window-web.sh [ROUNDS]   default 31 rounds, after the tool's 2 warm-up rounds
# Builds the page and the floor with the web preset first; QUENBY_BUILD=DIR measures an already
# built web tree instead.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-31}

build=${QUENBY_BUILD:-}
if [[ -z $build ]]; then
    cmake --preset web >/dev/null
    cmake --build --preset web --target Quenby FloorWeb >/dev/null
    build=build/web
fi
site=$(realpath "$build/site")
floor=$(realpath "$build/bench/web/floor")

echo "load average at the start: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores; $(chromium --version 2>/dev/null)"
node bench/web/TimeToInteractive.mjs "$rounds" "$site" "$floor" Quenby floor
echo "load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores"
echo "goal: a ratio Quenby/floor <= 1.25"

total=0
for file in index.html Quenby.js Quenby.wasm; do
    size=$(gzip -9c "$site/$file" | wc -c)
    total=$((total + size))
    echo "transfer: $file $(stat -c %s "$site/$file") bytes, $size gzip -9"
done
awk -v total="$total" 'BEGIN { printf "transfer: the site, gzip -9: %d bytes (%.1f KiB; goal <= 150 KiB)\n", total, total / 1024 }'
