#!/usr/bin/env bash
# Static analysis of our own sources; exits non-zero on any finding.
#   scripts/static-analysis.sh [BUILD_DIR]
# BUILD_DIR is a configured and built tree with compile_commands.json (default: build/default);
# the generated sources in it (moc, uic) are not ours and are left out. Runs, in order:
#   clang-format --dry-run -Werror   layout as in .clang-format
#   clang-tidy                       the checks in .clang-tidy, over every compiled source of ours
#   cppcheck                         with the suppressions in scripts/cppcheck-suppressions.txt
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
jobs=$(nproc)
cd "$root"

if [[ -d .git ]] && command -v git >/dev/null; then
    mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t sources < <(find runtime common calculator gui verification tests bench \
        -name '*.cpp' -o -name '*.h' | sort)
fi
failed=()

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
echo "clang-tidy: ${#units[@]} translation units"
header_filter="^$root/(runtime|common|calculator|gui|verification|tests|bench)/"
tidy_log=$(mktemp)
trap 'rm -f "$tidy_log"' EXIT
printf '%s\0' "${units[@]}" | sort -zu |
    xargs -0 -n 2 -P "$jobs" clang-tidy -p "$build" --quiet --header-filter="$header_filter" >"$tidy_log" 2>&1
tidy_status=$?
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$tidy_log"
if ((tidy_status != 0)) || grep -q -E ': (warning|error):' "$tidy_log"; then
    failed+=(clang-tidy)
fi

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
