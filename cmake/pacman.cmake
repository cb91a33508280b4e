# The static build's pacman package, fixedline-static-VERSION-1-ARCH.pkg.tar.zst
# in the build folder, made by the target pacman (cmake --build BUILD
# --target pacman), which needs bsdtar and zstd (Debian's libarchive-tools
# and zstd): packaging/pacman-package.cmake, which reads the package's
# fields from package-fields.json, with the maintainer that the .deb
# names. Included after rpm.cmake, which finds this build's row of the
# targets' table, whose pacman_arch is Arch's name of the architecture.
if(NOT FIXEDLINE_STATIC)
  return()
endif()
if(fixedline_target_pacman_arch AND NOT fixedline_target_pacman_arch STREQUAL "none")
  add_custom_target(pacman
    COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCONFIG=$<CONFIG>
      -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG -DARCH=${fixedline_target_pacman_arch}
      "-DPACKAGER=${FIXEDLINE_MAINTAINER}" -P ${PROJECT_SOURCE_DIR}/packaging/pacman-package.cmake
    DEPENDS fixedline
    VERBATIM)
else()
  add_custom_target(pacman
    COMMAND "${CMAKE_COMMAND}" -E echo "fixedline: cmake/targets.cmake names no pacman architecture \
for Debian's ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}, so this build makes no pacman package"
    COMMAND "${CMAKE_COMMAND}" -E false
    VERBATIM)
endif()
