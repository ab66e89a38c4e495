#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: the default build
# (g++, warnings as errors) and the sanitizer build (clang, address + undefined + leak).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --workflow --preset default
# Figures of a long run (memory, live objects) and the Debian package's checks.
QT_QPA_PLATFORM=offscreen build/default/bench/soak/QuenbySoak
scripts/package-check.sh
cmake --workflow --preset sanitize
