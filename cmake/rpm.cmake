# The static build's .rpm, fixedline-static-VERSION-1.ARCH.rpm in the build
# folder, made by the target rpm (cmake --build BUILD --target rpm), which
# needs rpmbuild (Debian's rpm package): packaging/fixedline-static.spec,
# with the package's fields (package-fields.cmake) and the values that the
# .deb takes from this build. Included after cpack.cmake, whose
# architecture and maintainer it reads.
if(NOT FIXEDLINE_STATIC)
  return()
endif()

# This build's row of the table of targets, by Debian's architecture: rpm's
# name of it here, pacman's in pacman.cmake.
include(${PROJECT_SOURCE_DIR}/cmake/targets.cmake)
fixedline_target(debian_arch "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
set(rpm_arch "${fixedline_target_rpm_arch}")

# Vendor: the maintainer's name, without the address that Packager gives.
string(REGEX REPLACE " *<[^>]*>$" "" vendor "${FIXEDLINE_MAINTAINER}")

file(WRITE ${PROJECT_BINARY_DIR}/rpm-description "${fixedline_package_description}\n")
# rpm's summary starts with a capital.
string(SUBSTRING "${fixedline_package_summary}" 0 1 first)
string(SUBSTRING "${fixedline_package_summary}" 1 -1 rest)
string(TOUPPER "${first}" first)
if(rpm_arch)
  add_custom_target(rpm
    COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCONFIG=$<CONFIG>
      -DSPEC=${PROJECT_SOURCE_DIR}/packaging/fixedline-static.spec
      -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG -DVERSION=${PROJECT_VERSION} -DARCH=${rpm_arch}
      -DNAME=${fixedline_package_name} -DRELEASE=${fixedline_package_release}
      "-DSUMMARY=${first}${rest}" "-DLICENSE=${fixedline_package_license}"
      "-DPROVIDES=${fixedline_package_provides}" "-DCONFLICTS=${fixedline_package_conflicts}"
      "-DPACKAGER=${FIXEDLINE_MAINTAINER}" "-DVENDOR=${vendor}" "-DURL=${fixedline_package_homepage}"
      -P ${PROJECT_SOURCE_DIR}/packaging/rpm-package.cmake
    DEPENDS fixedline
    VERBATIM)
else()
  add_custom_target(rpm
    COMMAND "${CMAKE_COMMAND}" -E echo "fixedline: cmake/targets.cmake names no rpm architecture \
for Debian's ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}, so this build makes no .rpm"
    COMMAND "${CMAKE_COMMAND}" -E false
    VERBATIM)
endif()
