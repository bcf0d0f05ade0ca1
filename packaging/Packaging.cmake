# Installation (GNU directory layout) and the Debian package built by CPack:
#   cmake --install <build> [--prefix DIR]
#   cpack -G DEB --config <build>/CPackConfig.cmake
# The package test below builds the package and checks what it holds.

set(TARIVO_APP_ID "org.example.tarivo")
set(_tarivo_pictures_dir "${CMAKE_BINARY_DIR}/resources/pictures/pictures")

install(TARGETS tarivo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The printing module, where the program looks for it: see bill/.
install(TARGETS tarivo_printing LIBRARY DESTINATION "${TARIVO_PRINTING_MODULE_INSTALL_DIR}")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/${TARIVO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The AppStream data carry the version and release date of the project().
configure_file("${CMAKE_CURRENT_LIST_DIR}/${TARIVO_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${TARIVO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${TARIVO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# What every Debian package carries in its documentation folder: the rights
# and the changelog, compressed without a time stamp so that builds repeat.
execute_process(COMMAND date -u -R -d "${TARIVO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TARIVO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.in" "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
execute_process(COMMAND gzip -9n -c "${CMAKE_BINARY_DIR}/packaging/changelog"
                OUTPUT_FILE "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
                COMMAND_ERROR_IS_FATAL ANY)
set(_tarivo_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/tarivo")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
        DESTINATION "${_tarivo_doc_dir}")

# The program icon at every size the windows carry, and the drawing they
# are rendered from for desktops that scale it.
foreach(_size 16 24 32 48)
  install(FILES "${_tarivo_pictures_dir}/icon-${_size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps"
          RENAME "${TARIVO_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/resources/pictures/icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${TARIVO_APP_ID}.svg")

# --- Debian package ---------------------------------------------------------

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tarivo")
set(CPACK_PACKAGE_VENDOR "Tarivo")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Tarivo <tarivo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household electricity bill calculator (Serbian)")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarivo works out a Serbian household electricity bill from the old and new\n"
    "meter readings of both tariff registers, the reading dates, the connection\n"
    "type and the current limiter: consumption per green, blue and red zone,\n"
    "prices, billing power, metering-point fee, VAT and totals. The bill can be\n"
    "printed. The program speaks Serbian (Latin script).")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tarivo.example.org/")
# The Qt and C++ libraries come from dpkg-shlibdeps (package dpkg-dev); the
# fonts the windows are laid out for are named here: Liberation Sans for
# every window, TeX Gyre Adventor or URW Gothic for the information windows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's X11 platform plugin comes with libqt6gui6 itself; qt6-qpa-plugins,
# which the Qt libraries only recommend, holds the VNC and touch plugins and
# is not needed to open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2, fonts-texgyre | fonts-urw-base35")
# The bell where the toolkit's is silent (native Wayland): libcanberra, loaded
# at the first beep rather than linked, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0")
include(CPack)

# --- Package test -----------------------------------------------------------

if(BUILD_TESTING)
  add_test(NAME package
           COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/test-package.sh"
                   "${CMAKE_BINARY_DIR}" "${TARIVO_APP_ID}" "${PROJECT_VERSION}"
                   "${TARIVO_PRINTING_MODULE_INSTALL_DIR}/$<TARGET_FILE_NAME:tarivo_printing>")
  # Where the Debian packaging tools are missing the test is skipped (exit 77).
  set_tests_properties(package PROPERTIES LABELS package TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()
