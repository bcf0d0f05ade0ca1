# Debian's compiler and linker flags with every hardening feature
# (dpkg-buildflags, package dpkg-dev, with hardening=+all): fortified libc
# calls, the stack protector, a read-only relocation table bound at start.
# Taken by every build that may become a package. The sanitizer and fuzzing
# builds go without them: the fortified calls would hide the C library's
# functions from AddressSanitizer.
find_program(TARIVO_DPKG_BUILDFLAGS dpkg-buildflags)
if(TARIVO_DPKG_BUILDFLAGS AND NOT TARIVO_SANITIZE AND NOT TARIVO_FUZZ)
  set(_tarivo_debian_flags_default ON)
else()
  set(_tarivo_debian_flags_default OFF)
endif()
option(TARIVO_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags from dpkg-buildflags"
       ${_tarivo_debian_flags_default})

if(TARIVO_DEBIAN_BUILD_FLAGS)
  if(NOT TARIVO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "TARIVO_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (Debian package dpkg-dev)")
  endif()
  foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder: the flags map it to "." in the debug data.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "${TARIVO_DPKG_BUILDFLAGS}" --get ${_kind}
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    if(_kind STREQUAL "LDFLAGS")
      add_link_options(${_flags})
    else()
      add_compile_options(${_flags})
    endif()
  endforeach()
endif()
