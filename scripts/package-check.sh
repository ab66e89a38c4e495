#!/usr/bin/env bash
# Builds Quenby's Debian package from the release preset (hardened, stripped) and checks it:
# lintian reports no error, the package holds the program, icon, desktop entry and metainfo in
# the standard places and depends on the libraries it links, and the program it carries starts
# under Xvfb and shows its window.
#   scripts/package-check.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

# Only the program is built: the install rules need nothing else.
cmake --preset release -B "$build" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target Quenby
rm -f "$build"/quenby_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quenby_*.deb)
echo "package-check: built $deb ($(stat -c %s "$deb") bytes)"

failures=0
fail() {
    echo "package-check: FAILED: $*"
    failures=$((failures + 1))
}

echo "package-check: lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

depends=$(dpkg-deb -f "$deb" Depends)
echo "package-check: Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "Depends lacks the Qt and C libraries"
[[ $depends == *fonts-dejavu-extra* ]] || fail "Depends lacks the font that stands in for Tahoma"
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "package-check: Recommends: $recommends"
[[ $recommends == *qt6-wayland* ]] || fail "Recommends lacks Qt's Wayland plugin"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for wanted in './usr/bin/Quenby' './usr/share/applications/.*\.desktop' './usr/share/metainfo/.*\.xml' \
    './usr/share/icons/hicolor/.*/apps/.*' './usr/share/doc/quenby/copyright'; do
    grep -q -x -E "$wanted" <<<"$contents" || fail "the package holds no $wanted"
done

# The packaged program, extracted, on its own X server: it must show a window named Quenby.
source scripts/x-session.sh
root=$work
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/Quenby
# The hardening the release preset asks for, as the loader and the C library will see it.
file "$program" | grep 'pie executable' >/dev/null || fail "the program is not position independent"
readelf -lW "$program" | grep GNU_RELRO >/dev/null || fail "the program has no read-only relocations"
readelf -dW "$program" | grep BIND_NOW >/dev/null || fail "the program does not bind immediately"
symbols=$(nm -D "$program")
grep -q __stack_chk_fail <<<"$symbols" || fail "the program has no stack protector"
grep -q -E '__[a-z]+_chk' <<<"$symbols" || fail "the program calls no fortified function"
echo "package-check: hardening: PIE, RELRO, BIND_NOW, stack protector, fortified calls"
x_session 1024x768x24
QT_QPA_PLATFORM=xcb "$program" >"$root/quenby.log" 2>&1 &
quenby=$!
pids+=("$quenby")
shown=no
for _ in $(seq 100); do
    windows=$(xwininfo -root -tree 2>/dev/null || true)
    if grep -q '"Quenby"' <<<"$windows"; then
        shown=yes
        break
    fi
    kill -0 "$quenby" 2>/dev/null || break
    sleep 0.1
done
if [[ $shown == yes ]]; then
    echo "package-check: the packaged Quenby shows its window"
else
    fail "the packaged Quenby showed no window"
    cat "$root/quenby.log"
fi

if ((failures > 0)); then
    exit 1
fi
echo "package-check: all checks passed"
