#!/usr/bin/env bash
# Builds the default preset's benchmarks, runs them and prints each goal beside the figure
# measured and its ratio. Figures are the fastest CPU time of thirty short runs, since on a shared
# machine the slower runs measure the neighbours too; they are for reading, not for passing or
# failing anything.
#   scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --preset default >/dev/null
cmake --build --preset default --target CoreBench

# The calculation core: the fastest run by benchmark name, in nanoseconds per iteration.
echo "Running the calculation core's benchmarks..."
# One DoCalc per operator, in the operator list's order.
calculations=$(build/default/bench/core/CoreBench --benchmark_list_tests=true --benchmark_filter='^DoCalc/' | tr '\n' ' ')
# Repetitions of the benchmarks run interleaved in random order, so that the two sides of a ratio
# meet the same neighbours.
build/default/bench/core/CoreBench --benchmark_format=csv --benchmark_min_time=0.1 --benchmark_repetitions=30 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true 2>/dev/null | awk -F, -v calculations="$calculations" '
    function ns(time, unit) {
        return unit == "us" ? time * 1000 : unit == "ms" ? time * 1000000 : unit == "s" ? time * 1e9 : time
    }
    function verdict(met) { return met ? "meets" : "MISSES" }
    $1 ~ /_min"$/ {
        name = $1
        gsub(/"|_min/, "", name)
        fastest[name] = ns($4, $5)
        label = $8
        gsub(/"/, "", label)
        labels[name] = label
    }
    END {
        # StrToInt and the quotient text handle 1024 inputs per iteration, their rivals the same.
        printf "%-36s %20s %12s %7s\n", "goal", "measured", "goal", "ratio"
        count = split(calculations, operators, " ")
        for (i = 1; i <= count; ++i) {
            t = fastest[operators[i]]
            sub("/", " ", operators[i])
            printf "%-36s %17.0f ns %12s %7.3f  %s\n", operators[i] " (one calculation)", t, "< 1000 ns", t / 1000,
                   verdict(t < 1000)
        }
        s = fastest["StrToIntDecimal"]; f = fastest["FromCharsDecimal"]
        printf "%-36s %8.1f / %5.1f ns %12s %7.3f  %s\n", "StrToInt vs std::from_chars", s / 1024, f / 1024, "<= 1.5x",
               s / f, verdict(s / f <= 1.5)
        q = fastest["QuotientText"]; p = fastest["PrintfQuotient"]
        printf "%-36s %8.1f / %5.1f ns %12s %7.3f  %s\n", "FloatToStrFixed vs snprintf %.2Lf", q / 1024, p / 1024,
               "<= 1.0x", q / p, verdict(q <= p)
        printf "%-36s %s (the tests hold FloatToStrFixed to the exact rule; 1/8 gives 0.13 where %%.2Lf gives 0.12)\n", "", labels["QuotientText"]
    }'

# The window's own figures (time until the first window shows) come from a script of their own.
if [ -x scripts/time-to-window.sh ]; then
    scripts/time-to-window.sh
fi
