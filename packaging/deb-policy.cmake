# Run by CPack before it packs. A .deb keeps its documents in the folder
# of its package's name, as Debian's policy asks: one copyright file in
# Debian's machine-readable format (licenses.cmake) in place of LICENSE and
# each part's LICENSE.PART, and a changelog whose first entry is the
# package's own version, with its Debian revision (which makes it
# changelog.Debian), signed by its maintainer; gzipped with the manual pages
# at maximum compression without a timestamp.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB docdir LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*")
get_filename_component(docs "${docdir}" DIRECTORY)
set(package_docdir "${docs}/${CPACK_DEBIAN_PACKAGE_NAME}")
if(NOT docdir STREQUAL package_docdir)
  file(RENAME "${docdir}" "${package_docdir}")
endif()
file(GLOB licenses "${package_docdir}/LICENSE" "${package_docdir}/LICENSE.*")
file(REMOVE ${licenses})
configure_file("${CPACK_FIXEDLINE_COPYRIGHT}" "${package_docdir}/copyright" COPYONLY)
set(changelog_file "${package_docdir}/changelog.Debian")
file(READ "${package_docdir}/CHANGELOG" changelog)
file(REMOVE "${package_docdir}/CHANGELOG")
include(${CMAKE_CURRENT_LIST_DIR}/changelog-version.cmake)
fixedline_require_changelog_of("${changelog}" "${CPACK_PACKAGE_VERSION}")
string(REPLACE "." "\\." version_pattern "${CPACK_PACKAGE_VERSION}")
string(REGEX REPLACE "^([^ \n]+) \\(${version_pattern}\\)"
  "\\1 (${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})" changelog "${changelog}")
file(WRITE "${changelog_file}" "${changelog}")
string(REGEX MATCH "\n -- [^\n]*<[^>\n]*>  " trailer "${changelog}")
string(FIND "${changelog}" "${trailer}" at)
if(trailer AND at GREATER 0)
  string(LENGTH "${trailer}" length)
  string(SUBSTRING "${changelog}" 0 ${at} before)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${changelog}" ${after} -1 rest)
  file(WRITE "${changelog_file}"
    "${before}\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${rest}")
endif()
# The Debian archive's first upload of a package closes its "intent to
# package" bug; a package made here is no such upload.
get_filename_component(share "${docs}" DIRECTORY)
set(overrides "# Not an upload to Debian's archive: there is no bug of its intent to package.\n"
  "${CPACK_DEBIAN_PACKAGE_NAME}: initial-upload-closes-no-bugs\n")
# The copyright file quotes the terms of the libraries that a static
# program carries as their own copyright files give them, the Free
# Software Foundation's old address with them (glibc's, on Debian 13).
file(READ "${package_docdir}/copyright" copyright)
if(copyright MATCHES "51 Franklin St|59 Temple Place|675 Mass Ave")
  list(APPEND overrides "# The libraries' own terms, quoted whole, hold the FSF's old address.\n"
    "${CPACK_DEBIAN_PACKAGE_NAME}: old-fsf-address-in-copyright-file\n")
endif()
file(WRITE "${share}/lintian/overrides/${CPACK_DEBIAN_PACKAGE_NAME}" ${overrides})
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER files INCLUDE REGEX "/share/(man/man[^/]+/[^/]+|doc/[^/]+/changelog\\.Debian)$")
foreach(file IN LISTS files)
  execute_process(COMMAND gzip -9n "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip -9n ${file} failed")
  endif()
endforeach()
