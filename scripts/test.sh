#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite: the default build (g++,
# warnings as errors; its tests include the soak figures and the Debian package check), the
# Windows build (mingw-w64, under Wine), the web build (emscripten; its tests under node and in
# headless Chromium) and the sanitizer build (clang, address + undefined + leak).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --workflow --preset default
cmake --workflow --preset windows
cmake --workflow --preset web
cmake --workflow --preset sanitize
