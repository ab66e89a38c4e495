#!/usr/bin/env bash
# Static analysis of our own sources; exits non-zero on any finding.
#   scripts/static-analysis.sh [BUILD_DIR]
#   scripts/static-analysis.sh --windows BUILD_DIR
# BUILD_DIR is a configured and built tree with compile_commands.json (default: build/default);
# the generated sources in it (moc, uic) are not ours and are left out. Runs, in order:
#   clang-format --dry-run -Werror   layout as in .clang-format
#   clang-tidy                       the checks in .clang-tidy, over every compiled source of ours
#   cppcheck                         with the suppressions in scripts/cppcheck-suppressions.txt
# With --windows, BUILD_DIR is the mingw-w64 cross build (build/windows) and only clang-tidy runs,
# over the sources the Linux build never compiles (see scripts/windows-tidy-database.py); the
# other two tools read every file already.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
windows=0
if [[ ${1:-} == --windows ]]; then
    windows=1
    shift
fi
build=$(cd "${1:-$root/build/default}" && pwd)
# One clang-tidy takes up to half a GiB: as many as the cores allow, but no more than the free
# memory holds, so that a machine busy with other builds is not driven out of memory.
jobs=$(nproc)
free_gib=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
if ((free_gib < jobs)); then
    jobs=$((free_gib > 1 ? free_gib : 1))
fi
cd "$root"
header_filter="^$root/(runtime|common|calculator|gui|verification|tests|bench)/"
tidy_log=$(mktemp)
database=$(mktemp -d)
trap 'rm -rf "$tidy_log" "$database"' EXIT
failed=()

# clang-tidy over the translation units given after the folder of their compile database.
run_clang_tidy() {
    local units=$1
    shift
    echo "clang-tidy: $# translation units"
    printf '%s\0' "$@" | sort -zu |
        xargs -0 -n 2 -P "$jobs" clang-tidy -p "$units" --quiet --header-filter="$header_filter" >"$tidy_log" 2>&1
    local status=$?
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$tidy_log"
    if ((status != 0)) || grep -q -E ': (warning|error):' "$tidy_log"; then
        failed+=(clang-tidy)
    fi
}

if ((windows)); then
    mapfile -t units < <(python3 scripts/windows-tidy-database.py "$build/compile_commands.json" "$root" \
        "$database/compile_commands.json")
    if ((${#units[@]} == 0)); then
        echo "static analysis (Windows sources): no compile database for clang from $build"
        exit 1
    fi
    run_clang_tidy "$database" "${units[@]}"
    if ((${#failed[@]} > 0)); then
        echo "static analysis (Windows sources): findings from ${failed[*]}"
        exit 1
    fi
    echo "static analysis (Windows sources): no findings"
    exit 0
fi

if [[ -d .git ]] && command -v git >/dev/null; then
    mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t sources < <(find runtime common calculator gui verification tests bench \
        -name '*.cpp' -o -name '*.h' | sort)
fi

echo "clang-format: ${#sources[@]} files"
if ! clang-format --dry-run -Werror "${sources[@]}"; then
    failed+=(clang-format)
fi

# The translation units of the build that are ours: under the source tree, not generated.
mapfile -t units < <(python3 - "$build/compile_commands.json" "$root" <<'EOF'
import json, os, sys
root = sys.argv[2] + os.sep
for entry in json.load(open(sys.argv[1])):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root) and "_autogen" not in path and not path.startswith(os.path.join(root, "build")):
        print(path)
EOF
)
run_clang_tidy "$build" "${units[@]}"

echo "cppcheck: ${#sources[@]} files"
if ! cppcheck --quiet --std=c++20 --language=c++ --library=qt --library=googletest --enable=warning,style,performance,portability \
    --inline-suppr --suppressions-list=scripts/cppcheck-suppressions.txt --error-exitcode=1 -j "$jobs" \
    -I "$root" -D__GNUC__ -D__x86_64__ --template='{file}:{line}: {severity}: {message} [{id}]' \
    "${sources[@]}"; then
    failed+=(cppcheck)
fi

if ((${#failed[@]} > 0)); then
    echo "static analysis: findings from ${failed[*]}"
    exit 1
fi
echo "static analysis: no findings"
