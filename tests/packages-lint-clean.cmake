# The build's packages as the distributions' checkers read them, made in a
# folder of their own: its .deb (cpack -G DEB) lintian clean at warning
# level, and its .rpm (the target rpm) rpmlint clean with the project's
# settings but for what only a release gives it, a signature and, where
# the build has no home page, a URL. Skipped where lintian is not
# installed; the .rpm where rpm or rpmlint is not.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK=... -P packages-lint-clean.cmake
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(STATUS "SKIPPED: no lintian (Debian's package lintian)")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB -B "${WORK}" --config "${BUILD_DIR}/CPackConfig.cmake"
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE failed)
file(GLOB debs "${WORK}/*.deb")
if(failed OR NOT debs)
  message(FATAL_ERROR "cpack -G DEB failed: ${out}")
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning ${debs}
  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lintian: ${said}")
endif()
message(STATUS "lintian: ${debs} clean at warning level")

find_program(RPMLINT rpmlint)
find_program(RPMBUILD rpmbuild)
if(NOT RPMLINT OR NOT RPMBUILD OR NOT EXISTS "${BUILD_DIR}/rpm-description")
  message(STATUS "the .rpm not made: no rpmlint or rpmbuild, or a build that makes none")
  return()
endif()
# The target writes into the build folder: a package made only here is
# removed after, so that the folder holds what its own steps made.
file(GLOB before "${BUILD_DIR}/fixedline-static-*.rpm")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target rpm
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE failed)
file(GLOB rpms "${BUILD_DIR}/fixedline-static-*.rpm")
if(NOT before)
  file(COPY ${rpms} DESTINATION "${WORK}")
  file(REMOVE ${rpms})
  file(GLOB rpms "${WORK}/fixedline-static-*.rpm")
endif()
if(failed OR NOT rpms)
  message(FATAL_ERROR "the target rpm failed: ${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home
    "${RPMLINT}" -c "${SOURCE_DIR}/packaging/rpmlint.toml" ${rpms}
  OUTPUT_VARIABLE said ERROR_VARIABLE said)
string(REGEX MATCHALL "[^\n]*: [EW]: [^\n]*" found "${said}")
list(FILTER found EXCLUDE REGEX ": E: no-signature$|: W: no-url-tag$")
if(found)
  list(JOIN found "; " found)
  message(FATAL_ERROR "rpmlint: ${found}")
endif()
message(STATUS "rpmlint: ${rpms} clean but for a release's signature and URL")
