#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite: the default build (g++,
# warnings as errors), the Windows build (mingw-w64, under Wine) and the sanitizer build (clang,
# address + undefined + leak).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --workflow --preset default
# Figures of a long run (memory, live objects) and the Debian package's checks.
QT_QPA_PLATFORM=offscreen build/default/bench/soak/QuenbySoak
scripts/package-check.sh
# The 32-bit Windows build (mingw-w64), its tests run under Wine.
cmake --workflow --preset windows
cmake --workflow --preset sanitize
