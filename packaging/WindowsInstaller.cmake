# The Windows installer of Quenby, made with CPack's NSIS generator (Debian's nsis) from our own
# script, packaging/nsis/NSIS.template.in:
#     cpack -G NSIS       in build/windows, after cmake --build --preset windows --target Quenby
# It installs Quenby.exe for the current user or for all users, with a Start-menu entry, an entry
# among the installed programs and an uninstaller; scripts/installer-check.sh installs, runs and
# uninstalls it both ways under Wine as a test.
if(NOT TARGET Quenby)
    return()
endif()
install(TARGETS Quenby RUNTIME DESTINATION .)
# The installer holds Quenby.exe alone, so making it builds nothing else: cpack after
# `cmake --build --preset windows --target Quenby` does not build every test program first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR NSIS)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Quenby)
set(CPACK_PACKAGE_VENDOR Quenby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quenby, a small desktop calculator")
set(CPACK_SYSTEM_NAME win32)
# The folder Quenby (under Program Files or the user's programs) and the installed programs' key.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quenby)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quenby)
set(CPACK_NSIS_DISPLAY_NAME Quenby)
set(CPACK_NSIS_PACKAGE_NAME Quenby)
set(CPACK_NSIS_INSTALLED_ICON_NAME Quenby.exe)
# The program's own icon on the installer and the uninstaller, and its picture beside their pages
# (both made by scripts/make-icon.sh).
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/quenby.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/icons/quenby.ico)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/packaging/icons/installer-side.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/packaging/icons/installer-side.bmp)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_STRIP_FILES ON)
include(CPack)

add_test(NAME WindowsInstaller
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine
        ${PROJECT_SOURCE_DIR}/scripts/installer-check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(WindowsInstaller PROPERTIES LABELS package TIMEOUT 600)
