# Building the web view with Debian's emscripten: WebAssembly programs (a .js beside a .wasm),
# run by node where the build runs them (the tests):
#     cmake --preset web      (CMakePresets.json names this file)
# Debian's Node 20 loads a .wasm from disk only without its experimental fetch; emscripten's own
# default emulator line has no such flag, so the emulator is set before its toolchain file runs.
find_program(QUENBY_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUENBY_NODE} --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# C++ failures are caught (emscripten's default is to abort on the first throw), with
# JavaScript-based exception handling: native wasm exceptions break Asyncify's transformation.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
# long double is binary128 here; printf writes it in full only with this C library variant. The
# tests' tables grow the heap as they need.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1")
