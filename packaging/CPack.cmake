# The Debian package of Quenby: cpack -G DEB in a configured tree (scripts/package-check.sh
# builds it from the release preset and checks it). What goes in comes from the install rules in
# packaging/CMakeLists.txt; this adds the package's own documents, the manual page and its
# control data.
set(quenby_docdir share/doc/quenby)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${quenby_docdir})
# Debian wants the changelog and the manual page compressed at maximum, without a time stamp.
foreach(document IN ITEMS changelog Quenby.1)
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/${document}
        OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${quenby_docdir})
install(FILES ${CMAKE_BINARY_DIR}/packaging/Quenby.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quenby maintainers <maintainers@quenby.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for two whole numbers")
set(CPACK_PACKAGE_DESCRIPTION "Quenby is a small desktop calculator. Type two whole numbers, choose Add,
Sub, Mul or Div and press Do Calc: sums, differences and products come out as
whole numbers, quotients with two decimals. When a number cannot be used, or a
division is by zero, a red line under the numbers says why. A second button
opens a further calculator over the first; each window calculates on its own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, with the versions Debian's symbol files ask for, and the
# face that stands in for Tahoma, DejaVu Sans Condensed (gui/qt/Application.cpp).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
# Qt's Wayland plugin makes Quenby a native client of a Wayland session rather than one of
# XWayland; without it Qt falls back to X11, so the package still works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
