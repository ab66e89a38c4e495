#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time: run-fuzzer.sh FUZZER CORPUS SECONDS.
# New inputs go to a scratch folder, never into the committed corpus. On a finding the failing
# input is printed as hex, ready to be saved under CORPUS as a regression case.
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/new" "$scratch/found"
status=0
"$fuzzer" "$scratch/new" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$scratch/found/" 2>"$scratch/log" || status=$?
grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb|INFO: Loaded)' "$scratch/log" || true
if ((status != 0)); then
    tail -n 60 "$scratch/log"
    for input in "$scratch"/found/*; do
        [[ -e $input ]] || continue
        echo "failing input $(basename "$input"), add it to $corpus:"
        od -An -tx1 -v "$input"
    done
    exit "$status"
fi
