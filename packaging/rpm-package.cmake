# Makes the .rpm of a static build, as the target rpm runs it
# (cmake/rpm.cmake gives the values): a staged install of the build,
# stripped as the .deb's is, so that the program is the .deb's byte for
# byte; CHANGELOG as rpm's %changelog; then rpmbuild with
# packaging/fixedline-static.spec. One SOURCE_DATE_EPOCH, or without one
# the newest entry's date, gives the same bytes: the build time and every
# file's time are it, the build host is none, the payload xz's.
#   cmake -DBUILD_DIR=... -DCONFIG=... -DSPEC=... -DCHANGELOG=... -DVERSION=...
#         -DARCH=... -DNAME=... -DRELEASE=... -DSUMMARY=... -DLICENSE=... -DPROVIDES=...
#         -DCONFLICTS=... -DPACKAGER=... -DVENDOR=... -DURL=... -P rpm-package.cmake
find_program(RPMBUILD rpmbuild)
if(NOT RPMBUILD)
  message(FATAL_ERROR "The .rpm needs rpmbuild: on Debian, install the package rpm")
endif()
set(stage "${BUILD_DIR}/rpm-stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}/build")

include(${CMAKE_CURRENT_LIST_DIR}/staged-install.cmake)
fixedline_staged_install("${BUILD_DIR}" "${CONFIG}" "${stage}/root")

# %changelog: each entry of CHANGELOG, newest first as both keep them,
# dated by its trailer and signed by the packager, as the .deb's is.
file(READ "${CHANGELOG}" text)
# Its semicolons (urgency's) would split CMake's list of entries.
string(ASCII 31 semicolon)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REGEX MATCHALL "[^ \n]+ \\([^)]+\\)[^\n]*\n(\n|  [^\n]*\n)*\n -- [^\n]*<[^>\n]*>  [^\n]+"
  entries "${text}")
if(NOT entries)
  message(FATAL_ERROR "${CHANGELOG} holds no entry in its format")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/changelog-version.cmake)
fixedline_require_changelog_of("${text}" "${VERSION}")
set(changelog "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^[^ ]+ \\(([^)]+)\\)" found "${entry}")
  set(entry_version "${CMAKE_MATCH_1}")
  # Mon, 21 Dec 2026 12:00:00 +0000, as rpm's Mon Dec 21 2026.
  if(NOT entry MATCHES "\n -- [^\n]*  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "${CHANGELOG}: the entry of ${entry_version} has no date of its form")
  endif()
  set(date "${CMAKE_MATCH_1} ${CMAKE_MATCH_3} ${CMAKE_MATCH_2} ${CMAKE_MATCH_4}")
  # Its items, "  * " and the lines that go on, as rpm's "- " and "  ".
  string(REPLACE "\n" ";" lines "${entry}")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  \\* (.*)")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  # rpm reads a % in the changelog as a macro.
  string(REPLACE "%" "%%" items "${items}")
  string(APPEND changelog "* ${date} ${PACKAGER} - ${entry_version}-1\n${items}\n")
endforeach()
string(REPLACE "${semicolon}" ";" changelog "${changelog}")
file(WRITE "${stage}/changelog" "${changelog}")

# Every file's time is SOURCE_DATE_EPOCH, or without it the time of the
# newest entry: rpm would clamp only the newer ones.
fixedline_package_epoch("${text}")
fixedline_date_files("${stage}/root")

set(defines
  _topdir "${stage}/top" _builddir "${stage}/build" _rpmdir "${stage}/rpms"
  _tmppath "${stage}/tmp" _rpmfilename "%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm"
  fixedline_name "${NAME}" fixedline_version "${VERSION}" fixedline_release "${RELEASE}"
  fixedline_summary "${SUMMARY}" fixedline_license "${LICENSE}" fixedline_conflicts "${CONFLICTS}"
  fixedline_packager "${PACKAGER}" fixedline_vendor "${VENDOR}"
  fixedline_stage "${stage}/root/usr" fixedline_description "${BUILD_DIR}/rpm-description"
  fixedline_changelog "${stage}/changelog"
  _buildhost reproducible use_source_date_epoch_as_buildtime 1 clamp_mtime_to_source_date_epoch 1
  _binary_payload w9.xzdio)
if(URL)
  list(APPEND defines fixedline_url "${URL}")
endif()
# NAME VERSION as rpm's NAME = VERSION.
if(PROVIDES)
  string(REPLACE " " " = " provides "${PROVIDES}")
  list(APPEND defines fixedline_provides "${provides}")
endif()
set(arguments "")
list(LENGTH defines length)
math(EXPR last "${length} - 2")
foreach(at RANGE 0 ${last} 2)
  math(EXPR next "${at} + 1")
  list(GET defines ${at} name)
  list(GET defines ${next} value)
  list(APPEND arguments --define "${name} ${value}")
endforeach()
file(MAKE_DIRECTORY "${stage}/tmp" "${stage}/home")
# rpm's own settings alone, in an empty home: the machine's macro files
# and the caller's ~/.rpmmacros would change the package.
execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/rpm-options"
  OUTPUT_VARIABLE rpm_options OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "packaging/rpm-options failed")
endif()
string(REPLACE "\n" ";" rpm_options "${rpm_options}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "HOME=${stage}/home"
    "${RPMBUILD}" ${rpm_options} -bb --quiet --target "${ARCH}-linux" ${arguments} "${SPEC}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "rpmbuild failed")
endif()
set(name "${NAME}-${VERSION}-${RELEASE}.${ARCH}.rpm")
if(NOT EXISTS "${stage}/rpms/${name}")
  message(FATAL_ERROR "rpmbuild made no ${name}")
endif()
file(RENAME "${stage}/rpms/${name}" "${BUILD_DIR}/${name}")
file(REMOVE_RECURSE "${stage}")
message(STATUS "fixedline: ${BUILD_DIR}/${name}")
