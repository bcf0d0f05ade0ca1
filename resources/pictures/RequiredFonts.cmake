# The pictures are rendered from SVG at build time, and some of them carry
# text. Where a face they name is not installed, the renderer would quietly
# draw a substitute and bake it into the program: stop here instead.
find_program(TARIVO_FC_LIST fc-list)
if(NOT TARIVO_FC_LIST)
  message(FATAL_ERROR "fc-list (Debian package fontconfig) is needed to check the fonts the pictures are drawn with")
endif()

file(GLOB _tarivo_svgs "${CMAKE_CURRENT_LIST_DIR}/*.svg")
set(_tarivo_svg_families)
foreach(_svg IN LISTS _tarivo_svgs)
  file(STRINGS "${_svg}" _lines REGEX "font-family")
  foreach(_line IN LISTS _lines)
    string(REGEX MATCHALL "font-family(=\"|: *)[^\";]+" _names "${_line}")
    foreach(_name IN LISTS _names)
      string(REGEX REPLACE "^font-family(=\"|: *)" "" _family "${_name}")
      string(STRIP "${_family}" _family)
      string(REGEX REPLACE "^'(.*)'$" "\\1" _family "${_family}")
      list(APPEND _tarivo_svg_families "${_family}")
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _tarivo_svg_families)

foreach(_family IN LISTS _tarivo_svg_families)
  execute_process(COMMAND "${TARIVO_FC_LIST}" --format "%{family}\n" "${_family}"
                  OUTPUT_VARIABLE _found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(_found STREQUAL "")
    message(FATAL_ERROR
      "The pictures are drawn with the font \"${_family}\", which is not installed. "
      "Install it (Liberation Sans: fonts-liberation; URW Gothic: fonts-urw-base35) "
      "or run ./scripts/setup.sh, then configure again.")
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_tarivo_svgs})
