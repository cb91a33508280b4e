# Run by CPack after it packs. The static .deb is Multi-Arch: foreign, as
# a program that any architecture's packages may run, so that, say,
# fixedline-static:i386 on amd64 satisfies a Depends on fixedline. CPack
# writes no such field: dpkg-deb unpacks the .deb and packs it again with
# it, each file as it was (SOURCE_DATE_EPOCH dates the archive).
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_DEBIAN_PACKAGE_NAME MATCHES "-static$")
  return()
endif()
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message(FATAL_ERROR "dpkg-deb was not found (Debian's package dpkg): the static .deb "
    "needs it for its Multi-Arch field")
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/multi-arch")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND ${DPKG_DEB} --raw-extract "${deb}" "${tree}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb --raw-extract ${deb} failed")
  endif()
  set(control "${tree}/DEBIAN/control")
  file(READ "${control}" fields)
  string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: foreign\n" fields
    "${fields}")
  file(COPY_FILE "${control}" "${tree}/control.packed")
  file(WRITE "${control}" "${fields}")
  # The control file as old as CPack made it, so that one commit packs the same.
  execute_process(COMMAND touch -r "${tree}/control.packed" "${control}")
  file(REMOVE "${tree}/control.packed")
  execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zgzip --build "${tree}" "${deb}.new"
    OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb --build of ${deb} failed")
  endif()
  file(RENAME "${deb}.new" "${deb}")
  file(REMOVE_RECURSE "${tree}")
endforeach()
