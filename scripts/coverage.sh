#!/usr/bin/env bash
# Line and branch coverage of Quenby's sources by the whole test suite, printed as a gcovr table.
#   scripts/coverage.sh [BUILD_DIR]      (default: build/coverage)
# Builds with g++ --coverage at -O0 in its own tree, runs every ctest test but the static
# analysers, and reports only the program's own code: not the tests, benchmarks or generated files.
# Set COVERAGE_HTML=FILE to also write a detailed HTML page.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/coverage}
cd "$root"
scripts/install-deps.sh --test

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug -DQUENBY_WERROR=ON \
    -DQUENBY_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="--coverage -fprofile-update=atomic" \
    -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
cmake --build "$build"
find "$build" -name '*.gcda' -delete
ctest --test-dir "$build" --label-exclude static -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure || status=$?

filters=()
for folder in runtime common calculator gui verification; do
    filters+=(--filter "$root/$folder/")
done
html=()
if [[ -n ${COVERAGE_HTML:-} ]]; then
    html=(--html-details "$COVERAGE_HTML")
fi
# gcovr 5.2 trips over the lambdas of one mock-pack template (an assertion while merging functions
# of the same name); that header's few lines are left out of the count.
gcovr --root "$root" --object-directory "$build" --exclude-directories "$build/CMakeFiles" "${filters[@]}" \
    --exclude '.*_autogen/.*' --gcov-exclude '.*MockMethod\.h.*' \
    --exclude-unreachable-branches --exclude-throw-branches --print-summary --sort-uncovered --txt - "${html[@]}"
exit "${status:-0}"
