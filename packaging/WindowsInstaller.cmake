# The Windows installer of Quenby, made with CPack's NSIS generator (Debian's nsis):
#     cpack -G NSIS       in build/windows, after cmake --build --preset windows
# It installs Quenby.exe in Program Files\Quenby with a Start-menu entry and an uninstaller;
# scripts/installer-check.sh installs, runs and uninstalls it under Wine as a test.
if(NOT TARGET Quenby)
    return()
endif()
install(TARGETS Quenby RUNTIME DESTINATION .)

set(CPACK_GENERATOR NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Quenby)
set(CPACK_PACKAGE_VENDOR Quenby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quenby, a small desktop calculator")
set(CPACK_SYSTEM_NAME win32)
# Program Files\Quenby, the Start-menu folder Quenby, and the registry key of that name.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quenby)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quenby)
set(CPACK_PACKAGE_EXECUTABLES Quenby Quenby)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME Quenby)
set(CPACK_NSIS_PACKAGE_NAME Quenby)
set(CPACK_NSIS_INSTALLED_ICON_NAME Quenby.exe)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_STRIP_FILES ON)
# CPack's uninstaller removes Software\Quenby\Quenby; the vendor's key above it goes too when empty.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "DeleteRegKey /ifempty SHCTX \"Software\\Quenby\"")
include(CPack)

add_test(NAME WindowsInstaller
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine
        ${PROJECT_SOURCE_DIR}/scripts/installer-check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(WindowsInstaller PROPERTIES LABELS package TIMEOUT 600)
