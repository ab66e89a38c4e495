#!/usr/bin/env bash
# Longer fuzzing than CI's minute per target: builds the fuzzers in the sanitizer build, runs each
# for SECONDS on several processes, and merges the inputs that reach new code into the committed
# corpus (tests/fuzz/corpus/<target>/), keeping it minimal. A finding stops with the input saved.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 600 seconds, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(IntegerFuzzer FloatFuzzer QuotientFuzzer)
fi
build=build/sanitize
cmake --preset sanitize >/dev/null
cmake --build "$build" --target "${targets[@]}"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
workers=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
for target in "${targets[@]}"; do
    corpus=tests/fuzz/corpus/$target
    scratch=$(mktemp -d)
    echo "fuzz: $target for $seconds s on $workers processes"
    if ! "$build/tests/fuzz/$target" "$scratch" "$corpus" -fork="$workers" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$corpus/finding-" >"$scratch.log" 2>&1; then
        tail -n 40 "$scratch.log"
        echo "fuzz: $target found a fault; its input is in $corpus/finding-*"
        exit 1
    fi
    before=$(find "$corpus" -type f | wc -l)
    "$build/tests/fuzz/$target" -merge=1 "$corpus" "$scratch" >/dev/null 2>&1
    echo "fuzz: $target corpus $before -> $(find "$corpus" -type f | wc -l) inputs"
    rm -rf "$scratch" "$scratch.log"
done
