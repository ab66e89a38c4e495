# Sourced by the time-to-window scripts: warm-up launches, then rounds of one launch of Quenby and
# one of the floor window, interleaved, over the caller's measure function, and the medians.
#   measure() { ...; }   # measure TITLE PROGRAM: prints "ms rss" of one launch
#   source scripts/interleaved-rounds.sh
#   interleaved_rounds "$quenby" '^Quenby$' "$floor" '^Floor$' "$rounds" "$warmups" "$work/rounds"
#   report_rounds "Quenby" "$rounds" "$work/rounds"   # the medians and the ratios against the goals
interleaved_rounds() {  # QUENBY QUENBY_TITLE FLOOR FLOOR_TITLE ROUNDS WARMUPS FILE
    local quenby=$1 quenby_title=$2 floor=$3 floor_title=$4 rounds=$5 warmups=$6 file=$7 i
    for ((i = 0; i < warmups; i++)); do
        measure "$quenby_title" "$quenby" >/dev/null
        measure "$floor_title" "$floor" >/dev/null
    done

    printf '%-6s %10s %10s %10s %10s %8s %8s\n' round quenby_ms floor_ms quenby_kib floor_kib t_ratio rss_ratio
    for ((i = 1; i <= rounds; i++)); do
        local q_ms q_rss f_ms f_rss
        # Alternate which program goes first, so neither always profits from a warm cache.
        if ((i % 2)); then
            read -r q_ms q_rss < <(measure "$quenby_title" "$quenby")
            read -r f_ms f_rss < <(measure "$floor_title" "$floor")
        else
            read -r f_ms f_rss < <(measure "$floor_title" "$floor")
            read -r q_ms q_rss < <(measure "$quenby_title" "$quenby")
        fi
        awk -v r="$i" -v qm="$q_ms" -v fm="$f_ms" -v qr="$q_rss" -v fr="$f_rss" \
            'BEGIN {printf "%-6d %10.2f %10.2f %10d %10d %8.3f %8.3f\n", r, qm, fm, qr, fr, qm / fm, qr / fr}'
    done | tee "$file"
}

median_of() {  # COLUMN FILE: the median of that column of the rounds
    awk -v c="$1" '{print $c}' "$2" | sort -g |
        awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

report_rounds() {  # NAME ROUNDS FILE: the medians of the figures and the ratios, against the goals
    echo "time-to-window: $1 $(median_of 2 "$3") ms, floor $(median_of 3 "$3") ms (medians of $2 rounds)"
    echo "resident memory: $1 $(median_of 4 "$3") KiB, floor $(median_of 5 "$3") KiB"
    echo "time-to-window ratio Quenby/floor: $(median_of 6 "$3") (goal <= 1.05)"
    echo "resident memory ratio Quenby/floor: $(median_of 7 "$3") (goal <= 1.10)"
}
