# The static build's .rpm, fixedline-static-VERSION-1.ARCH.rpm in the build
# folder, made by the target rpm (cmake --build BUILD --target rpm), which
# needs rpmbuild (Debian's rpm package): packaging/fixedline-static.spec,
# with the values that the .deb takes from this build. Included after
# cpack.cmake, whose architecture, maintainer and parts it reads.
if(NOT FIXEDLINE_STATIC)
  return()
endif()

# rpm's name of the architecture, from the table of targets by Debian's.
include(${PROJECT_SOURCE_DIR}/cmake/targets.cmake)
fixedline_target(debian_arch "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
set(rpm_arch "${fixedline_target_rpm_arch}")

# License: one SPDX expression for the program, its own code's and each
# part's, an expression of alternatives in parentheses.
set(license MIT)
foreach(id IN LISTS fixedline_parts)
  set(part "${fixedline_part_${id}_SPDX}")
  if(part MATCHES " OR ")
    set(part "(${part})")
  endif()
  list(APPEND license "${part}")
endforeach()
list(REMOVE_DUPLICATES license)
list(JOIN license " AND " license)

# Vendor: the maintainer's name, without the address that Packager gives.
string(REGEX REPLACE " *<[^>]*>$" "" vendor "${FIXEDLINE_MAINTAINER}")

file(WRITE ${PROJECT_BINARY_DIR}/rpm-description "${CPACK_PACKAGE_DESCRIPTION}\n")
if(rpm_arch)
  add_custom_target(rpm
    COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCONFIG=$<CONFIG>
      -DSPEC=${CMAKE_CURRENT_LIST_DIR}/fixedline-static.spec
      -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG -DVERSION=${PROJECT_VERSION} -DARCH=${rpm_arch}
      "-DLICENSE=${license}" "-DPACKAGER=${FIXEDLINE_MAINTAINER}" "-DVENDOR=${vendor}"
      "-DURL=${FIXEDLINE_HOMEPAGE}" -P ${CMAKE_CURRENT_LIST_DIR}/rpm-package.cmake
    DEPENDS fixedline
    VERBATIM)
else()
  add_custom_target(rpm
    COMMAND "${CMAKE_COMMAND}" -E echo "fixedline: cmake/targets.cmake names no rpm architecture \
for Debian's ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}, so this build makes no .rpm"
    COMMAND "${CMAKE_COMMAND}" -E false
    VERBATIM)
endif()
