#!/usr/bin/env bash
# Prints the figures that docs/ quotes, each made again by the command that makes it, under the
# date and commit they were made at. docs/ holds no figure that this does not print or that its
# line in docs/ does not name the command of.
#   scripts/figures.sh                 every figure
#   scripts/figures.sh NAME...         only these: static static-windows a11y hardening soak
#                                      coverage sizes bench web
# Reads the trees build/default, build/windows, build/release and build/web, configured and built here first
# where they are missing or out of date; coverage builds build/coverage of its own.
set -uo pipefail
cd "$(dirname "$0")/.."
all=(static static-windows a11y hardening soak coverage sizes bench web)
wanted=("$@")
((${#wanted[@]} > 0)) || wanted=("${all[@]}")
for name in "${wanted[@]}"; do
    [[ " ${all[*]} " == *" $name "* ]] || {
        echo "figures: no figure named $name (figures: ${all[*]})" >&2
        exit 2
    }
done

scripts/install-deps.sh --test
log=$(mktemp)
trap 'rm -f "$log" "$log.before" "$log.after"' EXIT
echo "figures of $(date -u +%F), commit $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ', with changes')"

built() {  # PRESET
    cmake --preset "$1" >"$log" 2>&1 && cmake --build --preset "$1" >>"$log" 2>&1 || {
        cat "$log" >&2
        echo "figures: the $1 build failed" >&2
        exit 1
    }
}
# Runs a ctest test verbosely and keeps its output in $log; its processor time, in seconds, goes
# to $cpu (the shell's own `times`, before and after, of the programs it has waited for).
ctest_verbose() {  # PRESET TEST
    times >"$log.before"
    ctest --preset "$1" -R "^$2\$" -V >"$log" 2>&1 || echo "figures: $2 failed" >&2
    times >"$log.after"
    cpu=$(awk 'FNR == 2 {split($1, u, "m"); split($2, s, "m"); t[FILENAME] = u[1] * 60 + u[2] + s[1] * 60 + s[2]}
               END {print t[ARGV[2]] - t[ARGV[1]]}' "$log.before" "$log.after")
}
say() { printf '  %-58s %s\n' "$1" "$2"; }

for name in "${wanted[@]}"; do
    case $name in
    static)
        built default
        ctest_verbose default StaticAnalysis
        echo "static: ctest StaticAnalysis (default build)"
        say "translation units clang-tidy reads" "$(sed -n 's/.*clang-tidy: \([0-9]*\) translation units.*/\1/p' "$log")"
        say "result" "$(grep -o 'static analysis: .*' "$log" | tail -1)"
        ;;
    static-windows)
        built windows
        SECONDS=0
        ctest_verbose windows StaticAnalysisWindows
        echo "static-windows: ctest StaticAnalysisWindows (windows build)"
        say "translation units clang-tidy reads" "$(sed -n 's/.*clang-tidy: \([0-9]*\) translation units.*/\1/p' "$log")"
        say "result" "$(grep -o 'static analysis (Windows sources): .*' "$log" | tail -1)"
        say "processor time, wall time" "$(awk -v c="$cpu" 'BEGIN {printf "%.1f CPU minutes", c / 60}'), ${SECONDS} s"
        ;;
    a11y)
        built default
        echo "a11y: ctest AccessibilityTest.x11, AccessibilityTest.wayland"
        for session in x11 wayland; do
            ctest_verbose default "AccessibilityTest\\.$session"
            say "checks on $session" "$(grep -o 'a11y: [0-9]* passed, [0-9]* failed' "$log" | tail -1)"
        done
        ;;
    hardening)
        built default
        ctest_verbose default HardeningTests
        echo "hardening: ctest HardeningTests"
        say "tests" "$(grep -o '\[  PASSED  \] [0-9]* tests' "$log" | tail -1 | awk '{print $4, "passed"}')"
        ;;
    soak)
        built default
        ctest_verbose default Soak
        echo "soak: ctest Soak"
        grep -o 'soak: [0-9]* clicks: .*' "$log" | sed 's/^/  /'
        grep -o 'soak: [0-9]* rounds of .*' "$log" | sed 's/^/  /'
        ;;
    coverage)
        echo "coverage: scripts/coverage.sh"
        scripts/coverage.sh >"$log" 2>&1 || echo "figures: scripts/coverage.sh failed" >&2
        grep -E '^(lines|functions|branches): ' "$log" | sed 's/^/  /'
        ;;
    sizes)
        built windows
        echo "sizes: windows build, cpack -G NSIS, scripts/package-check.sh"
        exe=build/windows/gui/win32/Quenby.exe
        say "Quenby.exe as built, bytes" "$(stat -c %s "$exe")"
        stripped=$(mktemp)
        i686-w64-mingw32-strip -o "$stripped" "$exe"
        say "Quenby.exe stripped, bytes" "$(stat -c %s "$stripped")"
        rm -f "$stripped"
        (cd build/windows && cpack -G NSIS >"$log" 2>&1) || echo "figures: cpack -G NSIS failed" >&2
        say "installer Quenby-*-win32.exe, bytes" "$(stat -c %s build/windows/Quenby-*-win32.exe)"
        scripts/package-check.sh >"$log" 2>&1 || echo "figures: scripts/package-check.sh failed" >&2
        say "Debian package quenby_*.deb, bytes" "$(stat -c %s build/release/quenby_*.deb)"
        ;;
    bench)
        echo "bench: scripts/bench.sh"
        scripts/bench.sh 2>&1 | sed 's/^/  /'
        ;;
    web)
        echo "web: scripts/time-to-window-web.sh 31, node bench/web/FirstIntl.mjs 15"
        scripts/time-to-window-web.sh 31 2>&1 | grep -v '^[0-9]' | sed 's/^/  /'
        node bench/web/FirstIntl.mjs 15 2>&1 | sed 's/^/  /'
        ;;
    esac
done
