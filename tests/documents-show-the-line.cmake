# The documents that show the line's bytes show those that the built
# program writes, so that a change of the line that leaves one of them
# behind fails: README.md and the manual page as od -An -tx1 prints them
# (the manual twice), CHANGELOG and the package's description.
#   cmake -DPROGRAM=... -DSOURCE_DIR=... [-DEMULATOR=...] -P documents-show-the-line.cmake
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" OUTPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/line"
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
file(READ "${CMAKE_CURRENT_BINARY_DIR}/line" hex HEX)
string(REGEX REPLACE "(..)" " \\1" od_line "${hex}")
string(STRIP "${od_line}" bytes)

# Each document, and how many times it shows the bytes.
set(shown README.md=1 fixedline.1=2 CHANGELOG=1 packaging/cpack.cmake=1)
set(behind "")
foreach(document_times IN LISTS shown)
  string(REGEX MATCH "^([^=]+)=([0-9]+)$" _ "${document_times}")
  set(document ${CMAKE_MATCH_1})
  set(times ${CMAKE_MATCH_2})
  file(READ "${SOURCE_DIR}/${document}" text)
  # Each time the bytes stand becomes a newline: the newlines gained count them.
  string(REPLACE "${bytes}" "\n" marked "${text}")
  string(REGEX MATCHALL "\n" found "${marked}")
  string(REGEX MATCHALL "\n" lines "${text}")
  list(LENGTH found found_count)
  list(LENGTH lines line_count)
  math(EXPR count "${found_count} - ${line_count}")
  if(count LESS times)
    list(APPEND behind "${document} (${count} of ${times})")
  endif()
endforeach()
if(behind)
  list(JOIN behind ", " behind)
  message(FATAL_ERROR "the program writes ${bytes}, which these documents show fewer times "
    "than they should: ${behind}")
endif()
# README.md's and the manual's copies are od's output lines, as a user sees them.
foreach(document README.md fixedline.1)
  file(STRINGS "${SOURCE_DIR}/${document}" od_lines REGEX "^${od_line}$")
  if(NOT od_lines)
    message(FATAL_ERROR "${document} shows no line '${od_line}', as od -An -tx1 prints the program's")
  endif()
endforeach()
message(STATUS "${bytes}: shown by README.md, fixedline.1, CHANGELOG and the package's description")
