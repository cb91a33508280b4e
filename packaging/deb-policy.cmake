# Run by CPack before it packs. A .deb keeps its documents in the folder
# of its package's name, as Debian's policy asks: one copyright file in
# Debian's machine-readable format (licenses.cmake) in place of LICENSE and
# each part's LICENSE.PART, and a changelog whose first entry the
# maintainer signs, which it gzips with its manual pages at maximum
# compression without a timestamp.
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
file(RENAME "${package_docdir}/CHANGELOG" "${package_docdir}/changelog")
# The release's entry, the first, is signed by the package's maintainer.
file(READ "${package_docdir}/changelog" changelog)
string(REGEX MATCH "\n -- [^\n]*<[^>\n]*>  " trailer "${changelog}")
string(FIND "${changelog}" "${trailer}" at)
if(trailer AND at GREATER 0)
  string(LENGTH "${trailer}" length)
  string(SUBSTRING "${changelog}" 0 ${at} before)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${changelog}" ${after} -1 rest)
  file(WRITE "${package_docdir}/changelog"
    "${before}\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${rest}")
endif()
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER files INCLUDE REGEX "/share/(man/man[^/]+/[^/]+|doc/[^/]+/changelog)$")
foreach(file IN LISTS files)
  execute_process(COMMAND gzip -9n "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip -9n ${file} failed")
  endif()
endforeach()
