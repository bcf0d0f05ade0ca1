# Installation (GNU directory layout) and the Debian package built by CPack:
#   cmake --install <build> [--prefix DIR]
#   cpack -G DEB --config <build>/CPackConfig.cmake
# The package test below builds the package and checks what it holds.

set(TARIVO_APP_ID "org.example.tarivo")
set(_tarivo_pictures_dir "${CMAKE_BINARY_DIR}/resources/pictures/pictures")

install(TARGETS tarivo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The printing module, where the program looks for it: see bill/.
install(TARGETS tarivo_printing LIBRARY DESTINATION "${TARIVO_PRINTING_MODULE_INSTALL_DIR}")
# CPack strips with a bare `strip`; Debian's dh_strip also drops the
# compiler's .comment and the .note sections, which nothing reads.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(_file \"${CMAKE_INSTALL_BINDIR}/tarivo\"
                  \"${TARIVO_PRINTING_MODULE_INSTALL_DIR}/$<TARGET_FILE_NAME:tarivo_printing>\")
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${_file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/${TARIVO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# The releases, newest first, for the AppStream data: the version and date of
# each changelog entry.
file(READ "${CMAKE_CURRENT_LIST_DIR}/changelog" _tarivo_changelog)
string(REGEX MATCHALL "(^|\n)tarivo \\([^)]+\\)" _tarivo_versions "${_tarivo_changelog}")
string(REGEX MATCHALL "\n -- [^\n]+" _tarivo_signatures "${_tarivo_changelog}")
list(LENGTH _tarivo_versions _tarivo_release_count)
list(LENGTH _tarivo_signatures _tarivo_signature_count)
if(NOT _tarivo_release_count EQUAL _tarivo_signature_count)
  message(FATAL_ERROR "packaging/changelog: ${_tarivo_release_count} entries but ${_tarivo_signature_count} signature lines")
endif()
set(_tarivo_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(TARIVO_APPSTREAM_RELEASES "")
math(EXPR _tarivo_last "${_tarivo_release_count} - 1")
foreach(_index RANGE ${_tarivo_last})
  list(GET _tarivo_versions ${_index} _version)
  list(GET _tarivo_signatures ${_index} _signature)
  string(REGEX REPLACE ".*\\((.+)\\)$" "\\1" _version "${_version}")
  if(NOT _signature MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog: no date in \"${_signature}\"")
  endif()
  set(_day "${CMAKE_MATCH_1}")
  set(_year "${CMAKE_MATCH_3}")
  list(FIND _tarivo_months "${CMAKE_MATCH_2}" _month)
  math(EXPR _month "${_month} + 1")
  foreach(_part _day _month)
    string(LENGTH "${${_part}}" _length)
    if(_length EQUAL 1)
      set(${_part} "0${${_part}}")
    endif()
  endforeach()
  string(APPEND TARIVO_APPSTREAM_RELEASES
         "    <release version=\"${_version}\" date=\"${_year}-${_month}-${_day}\"/>\n")
  if(_index EQUAL 0)
    # The package's date: the newest entry's, taken by the manual page.
    set(TARIVO_PACKAGE_DATE "${_year}-${_month}-${_day}")
  endif()
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/${TARIVO_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${TARIVO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${TARIVO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Compressed as Debian wants them: gzip -9 without a name or time stamp, so
# that builds repeat.
function(tarivo_gzip source target)
  execute_process(COMMAND gzip -9n -c "${source}" OUTPUT_FILE "${target}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The manual page. Its paths are the package's, under /usr.
set(TARIVO_MAN_MODULE
    "/usr/${TARIVO_PRINTING_MODULE_INSTALL_DIR}/${CMAKE_SHARED_MODULE_PREFIX}tarivo_printing${CMAKE_SHARED_MODULE_SUFFIX}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/tarivo.1.in" "${CMAKE_BINARY_DIR}/packaging/tarivo.1" @ONLY)
tarivo_gzip("${CMAKE_BINARY_DIR}/packaging/tarivo.1" "${CMAKE_BINARY_DIR}/packaging/tarivo.1.gz")
install(FILES "${CMAKE_BINARY_DIR}/packaging/tarivo.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# What every Debian package carries in its documentation folder: the rights
# and the changelog.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/changelog")
tarivo_gzip("${CMAKE_CURRENT_LIST_DIR}/changelog" "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
set(_tarivo_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/tarivo")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
        DESTINATION "${_tarivo_doc_dir}")
# What Debian's package checker, lintian, is told to accept, each with its
# reason.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME tarivo)

# The program icon at every size the windows carry and the two software
# centres ask for, and the drawing they are rendered from for desktops that
# scale it.
foreach(_size 16 24 32 48 64 128)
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
