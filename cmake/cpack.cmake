# Packages, included from the top level so that cpack runs in the build
# folder: a .tar.gz of a static build, a .deb of a dynamic one.
set(FIXEDLINE_MAINTAINER "The fixedline developers <fixedline@example.org>"
  CACHE STRING "Maintainer named in the .deb package")
set(FIXEDLINE_HOMEPAGE "" CACHE STRING "The project's home page, where there is one")
include(${CMAKE_CURRENT_LIST_DIR}/check-package-values.cmake)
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
include(${CMAKE_CURRENT_LIST_DIR}/licenses.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/package-fields.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${fixedline_package_summary}")
set(CPACK_PACKAGE_DESCRIPTION "${fixedline_package_description}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(fixedline_package_homepage)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${fixedline_package_homepage})
endif()
# A plain cpack makes the one package that each linkage is for.
if(FIXEDLINE_STATIC)
  set(CPACK_GENERATOR TGZ)
else()
  set(CPACK_GENERATOR DEB)
endif()
# The source package: the sources, without git's files or any build folder,
# named apart from the release's source archive (git archive of the
# commit), whose bytes it does not have.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-source)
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
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/deb-policy.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/multi-arch.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/archive.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FIXEDLINE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${fixedline_package_release})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_NAME ${fixedline_package_name})
if(fixedline_package_provides)
  string(REPLACE " " " (= " provides "${fixedline_package_provides})")
  set(CPACK_DEBIAN_PACKAGE_PROVIDES "${provides}")
endif()
# Each conflicts with and replaces the other, so that installing either
# removes the other, and says so.
set(CPACK_DEBIAN_PACKAGE_CONFLICTS ${fixedline_package_conflicts})
set(CPACK_DEBIAN_PACKAGE_REPLACES ${fixedline_package_conflicts})
if(FIXEDLINE_STATIC)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
else()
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
