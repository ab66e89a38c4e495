# Cross-building the 32-bit Windows programs with Debian's mingw-w64 (posix threads), each one
# statically linked into a single .exe, and running the built programs under Wine:
#     cmake --preset windows      (CMakePresets.json names this file)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(quenby_mingw i686-w64-mingw32)
set(CMAKE_C_COMPILER ${quenby_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quenby_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quenby_mingw}-windres)
set(CMAKE_AR ${quenby_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${quenby_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${quenby_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# An exception thrown from code that g++ moved into a function's cold part (.text.unlikely)
# finds no handler with i686 DWARF unwinding on Windows and ends the program: no such parts.
set(CMAKE_C_FLAGS_INIT -fno-reorder-blocks-and-partition)
set(CMAKE_CXX_FLAGS_INIT -fno-reorder-blocks-and-partition)
# The C and C++ run-times and winpthreads go into the program: nothing to ship beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Every program the build runs (the tests, test discovery) runs under Wine, in a prefix of the
# build folder's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
