# Run by CPack before it packs. A .deb names its licence and changelog as
# Debian's policy asks, and gzips its manual pages and changelog at maximum
# compression without a timestamp; a static program's .deb says to lintian
# why it is static.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB docs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/LICENSE"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/CHANGELOG")
foreach(file IN LISTS docs)
  get_filename_component(dir "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME)
  if(name STREQUAL "LICENSE")
    file(RENAME "${file}" "${dir}/copyright")
  else()
    file(RENAME "${file}" "${dir}/changelog")
  endif()
endforeach()
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER files INCLUDE REGEX "/share/(man/man[^/]+/[^/]+|doc/[^/]+/changelog)$")
foreach(file IN LISTS files)
  execute_process(COMMAND gzip -9n "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip -9n ${file} failed")
  endif()
endforeach()

if(CPACK_FIXEDLINE_STATIC)
  file(GLOB share LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share")
  file(MAKE_DIRECTORY "${share}/lintian/overrides")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/lintian-overrides"
    "${share}/lintian/overrides/fixedline" COPYONLY)
endif()
