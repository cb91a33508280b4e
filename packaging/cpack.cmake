# Packages, included from the top level so that cpack runs in the build
# folder: a .tar.gz of a static build, a .deb of a dynamic one.
set(FIXEDLINE_MAINTAINER "The fixedline developers <fixedline@example.org>"
  CACHE STRING "Maintainer named in the .deb package")
set(FIXEDLINE_HOMEPAGE "" CACHE STRING "The project's home page, where there is one")
include(${CMAKE_CURRENT_LIST_DIR}/package-values.cmake)
fixedline_maintainer_problem(problem "${FIXEDLINE_MAINTAINER}")
if(problem)
  message(FATAL_ERROR "FIXEDLINE_MAINTAINER takes ${problem}, not \"${FIXEDLINE_MAINTAINER}\"")
endif()
fixedline_homepage_problem(problem "${FIXEDLINE_HOMEPAGE}")
if(problem)
  message(FATAL_ERROR "FIXEDLINE_HOMEPAGE takes ${problem}, not \"${FIXEDLINE_HOMEPAGE}\"")
endif()
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The fixedline developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write one fixed line of seven bytes")
set(CPACK_PACKAGE_DESCRIPTION [[
fixedline writes one fixed line of seven bytes to standard output and exits:
the capital letters J, E and F, two DEL control characters, a full stop and
a newline, 4a 45 46 7f 7f 2e 0a in hexadecimal.

It reads no arguments, no environment, no files and no standard input. When
the line cannot be written, it says so on standard error and exits with
status 1.]])
# What this build applies of the hardening (BUILDING.md's table), wrapped
# as the lines above, which both packages keep as they stand.
if(NOT FIXEDLINE_STATIC)
  string(APPEND CPACK_PACKAGE_DESCRIPTION [[


It is built as a position-independent executable, with the stack protector,
RELRO and a stack that does not execute.]])
elseif(fixedline_relro)
  string(APPEND CPACK_PACKAGE_DESCRIPTION [[


It is linked statically, and built with the stack protector, RELRO (applied
by the C library's start-up) and a stack that does not execute.]])
else()
  string(APPEND CPACK_PACKAGE_DESCRIPTION [[


It is linked statically with musl, and built with the stack protector and
a stack that does not execute. It has no RELRO, which musl's static start-up
never applies, and its read-only data is executable: as it reads no input,
no data of an attacker's reaches its memory.]])
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(FIXEDLINE_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${FIXEDLINE_HOMEPAGE})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/licenses.cmake)
# A plain cpack makes the one package that each linkage is for.
if(FIXEDLINE_STATIC)
  set(CPACK_GENERATOR TGZ)
else()
  set(CPACK_GENERATOR DEB)
endif()
# The source package: the sources, without git's files or any build folder.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
# Anchored to the checkout, which may itself lie below a folder build... (as
# on Debian's build daemons).
string(REGEX REPLACE "([][+.*?^$()|\\])" "\\\\\\1" source_dir "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "([][+.*?^$()|\\])" "\\\\\\1" binary_dir "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_dir}/\\.git/" "^${source_dir}/\\.git$"
  "^${source_dir}/build[^/]*/" "^${binary_dir}/")
# Written to CPack's configuration as they stand, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)
# Named for the target, which a cross build's toolchain file sets: the
# compiler's target triple where one is given (as Zig's toolchain gives).
string(TOLOWER "${CMAKE_SYSTEM_NAME}-${fixedline_processor}" system)
if(CMAKE_CXX_COMPILER_TARGET)
  set(system ${CMAKE_CXX_COMPILER_TARGET})
endif()
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${system})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-policy.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/multi-arch.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/archive.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FIXEDLINE_MAINTAINER})
# The .deb is this release's first packing, VERSION-1, as a distribution
# numbers its own: so a Depends such as fixedline (>= VERSION-1) holds.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The static program's .deb is fixedline-static, which stands in for
# fixedline, the dynamic one's: each conflicts with and replaces the other,
# so that installing either removes the other, and says so. A static
# program depends on nothing (and lintian expects one in a package named
# -static).
if(FIXEDLINE_STATIC)
  set(CPACK_DEBIAN_PACKAGE_NAME ${PROJECT_NAME}-static)
  set(CPACK_DEBIAN_PACKAGE_PROVIDES
    "${PROJECT_NAME} (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
  set(CPACK_DEBIAN_PACKAGE_CONFLICTS ${PROJECT_NAME})
  set(CPACK_DEBIAN_PACKAGE_REPLACES ${PROJECT_NAME})
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
else()
  set(CPACK_DEBIAN_PACKAGE_NAME ${PROJECT_NAME})
  set(CPACK_DEBIAN_PACKAGE_CONFLICTS ${PROJECT_NAME}-static)
  set(CPACK_DEBIAN_PACKAGE_REPLACES ${PROJECT_NAME}-static)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# For deb-policy.cmake.
set(CPACK_FIXEDLINE_COPYRIGHT ${PROJECT_BINARY_DIR}/debian-copyright)
# CPack would name the build machine's architecture: take the target's,
# where the build knows it (Zig's targets are not Debian's names), else ask
# Debian's tools for the one the compiler targets.
if(fixedline_debian_arch)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${fixedline_debian_arch})
else()
  set(target_type ${CMAKE_CXX_COMPILER_TARGET})
  if(NOT target_type)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
      OUTPUT_VARIABLE target_type OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  find_program(DPKG_ARCHITECTURE dpkg-architecture)
  if(target_type AND DPKG_ARCHITECTURE)
    execute_process(COMMAND ${DPKG_ARCHITECTURE} -t${target_type} -qDEB_HOST_ARCH
      OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
  endif()
endif()
include(CPack)
