# Sourced by the time-to-window scripts: warm-up launches, then rounds of one launch of program A
# and one of program B, interleaved, over the caller's measure function, and the medians.
#   measure() { ...; }   # measure TITLE PROGRAM: prints "ms cpu_ms page_faults rss_kib session_cpu_ms"
#   source scripts/interleaved-rounds.sh
#   interleaved_rounds "$quenby" Quenby "$floor" Floor "$rounds" "$warmups" "$work/rounds"
#   report_rounds Quenby floor "$work/rounds"    # the medians of A and B and the ratios A/B
# Each round's line: round, then A's and B's time to window (ms), CPU time of the program's own
# process from exec to the window (ms), the CPU time of the whole session until then (the program,
# the X server and, under Wine, the wineserver), page faults to the window, resident memory (KiB),
# and the ratios A/B of the five.
interleaved_rounds() { # A A_TITLE B B_TITLE ROUNDS WARMUPS FILE
    local a=$1 a_title=$2 b=$3 b_title=$4 rounds=$5 warmups=$6 file=$7 i
    for ((i = 0; i < warmups; i++)); do
        measure "$a_title" "$a" >/dev/null
        measure "$b_title" "$b" >/dev/null
    done

    printf '%-5s %8s %8s %7s %7s %7s %7s %6s %6s %7s %7s %7s %7s %7s %7s %7s\n' round a_ms b_ms a_cpu b_cpu \
        a_scpu b_scpu a_pf b_pf a_kib b_kib t_ratio cpu_rt scpu_rt pf_rt rss_rt
    for ((i = 1; i <= rounds; i++)); do
        local a_line b_line
        # Alternate which program goes first, so neither always profits from a warm cache.
        if ((i % 2)); then
            a_line=$(measure "$a_title" "$a")
            b_line=$(measure "$b_title" "$b")
        else
            b_line=$(measure "$b_title" "$b")
            a_line=$(measure "$a_title" "$a")
        fi
        awk -v r="$i" 'BEGIN {
            split(ARGV[1], a, " "); split(ARGV[2], b, " ")
            printf "%-5d %8.2f %8.2f %7.2f %7.2f %7.2f %7.2f %6d %6d %7d %7d %7.3f %7.3f %7.3f %7.3f %7.3f\n", r,
                a[1], b[1], a[2], b[2], a[5], b[5], a[3], b[3], a[4], b[4],
                a[1] / b[1], a[2] / b[2], a[5] / b[5], a[3] / b[3], a[4] / b[4]
        }' "$a_line" "$b_line"
    done | tee "$file"
}

median_of() { # COLUMN FILE: the median of that column of the rounds
    awk -v c="$1" '{print $c}' "$2" | sort -g |
        awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# The median of a column of ratios with the range that holds the true median with about 95 %
# confidence whatever the scatter's shape (the order statistics n/2 -+ 0.98 sqrt(n)).
median_range_of() { # COLUMN FILE
    awk -v c="$1" '{print $c}' "$2" | sort -g | awk '{v[NR] = $1} END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        lo = int(NR / 2 - 0.98 * sqrt(NR)); hi = int(NR / 2 + 1 + 0.98 * sqrt(NR)) + 1
        if (lo < 1) lo = 1; if (hi > NR) hi = NR
        printf "%.3f (95 %% range %.3f to %.3f)", m, v[lo], v[hi]
    }'
}

ratio_of_medians() { # COLUMN_A COLUMN_B FILE
    awk -v a="$(median_of "$1" "$3")" -v b="$(median_of "$2" "$3")" 'BEGIN {printf "%.3f", a / b}'
}

report_rounds() { # A_NAME B_NAME FILE: the medians of the figures and the ratios A/B
    local a=$1 b=$2 file=$3 rounds
    rounds=$(wc -l <"$file")
    echo "medians of $rounds rounds, $a against $b; ratios A/B: the median of the rounds' ratios (with its"
    echo "95 % range), then the ratio of the medians"
    echo "time to window: $(median_of 2 "$file") ms against $(median_of 3 "$file") ms;" \
        "ratio $(median_range_of 12 "$file"), $(ratio_of_medians 2 3 "$file")"
    echo "CPU time to window, the program's own: $(median_of 4 "$file") ms against $(median_of 5 "$file") ms;" \
        "ratio $(median_range_of 13 "$file"), $(ratio_of_medians 4 5 "$file")"
    echo "CPU time to window, the whole session: $(median_of 6 "$file") ms against $(median_of 7 "$file") ms;" \
        "ratio $(median_range_of 14 "$file"), $(ratio_of_medians 6 7 "$file")"
    echo "page faults to window: $(median_of 8 "$file") against $(median_of 9 "$file");" \
        "ratio $(median_range_of 15 "$file"), $(ratio_of_medians 8 9 "$file")"
    echo "resident memory: $(median_of 10 "$file") KiB against $(median_of 11 "$file") KiB;" \
        "ratio $(median_range_of 16 "$file"), $(ratio_of_medians 10 11 "$file")"
    echo "load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores"
}
