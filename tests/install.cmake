# cmake --install into a staging DESTDIR under a prefix puts the program,
# its manual page, licence and changelog in place, and the installed program
# exits 0 and writes the line that EXPECTED gives (its bytes in
# hexadecimal, a list).
#   cmake -DBUILD_DIR=... -DEXPECTED=... -DSTAGE=... -DCONFIG=... [-DEMULATOR=...] -P install.cmake

file(REMOVE_RECURSE "${STAGE}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${STAGE}"
    "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix /opt/fixedline
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(status)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(root "${STAGE}/opt/fixedline")
foreach(file bin/fixedline share/man/man1/fixedline.1 share/doc/fixedline/LICENSE
    share/doc/fixedline/CHANGELOG)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Debian's names are for the .deb alone.
if(EXISTS "${root}/share/doc/fixedline/copyright")
  message(FATAL_ERROR "installed under Debian's name: share/doc/fixedline/copyright")
endif()

# One status for each command of the pipe: the program's own, then od's.
execute_process(COMMAND ${EMULATOR} "${root}/bin/fixedline" COMMAND od -An -tx1
  RESULTS_VARIABLE statuses OUTPUT_VARIABLE bytes ERROR_VARIABLE err)
string(STRIP "${bytes}" bytes)
list(JOIN EXPECTED " " expected)
if(NOT statuses STREQUAL "0;0" OR NOT bytes STREQUAL expected OR err)
  message(FATAL_ERROR "the installed program wrote '${bytes}' on standard output and \
'${err}' on standard error, and it and od ended with statuses ${statuses}; expected: \
'${expected}' (expected-line), nothing on standard error, statuses 0;0")
endif()
