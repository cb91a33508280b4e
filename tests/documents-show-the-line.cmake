# The documents that show the line show the one that expected-line gives,
# each copy: its bytes as od -An -tx1 prints them, and its letters as the
# prose names them. A change of the line that leaves one behind fails, and
# says which.
#   cmake -DSOURCE_DIR=... -P documents-show-the-line.cmake
include(${SOURCE_DIR}/cmake/expected-line.cmake)
list(JOIN fixedline_expected_line " " bytes)
# The letters that the line starts with, as prose lists them.
set(letters "")
foreach(byte IN LISTS fixedline_expected_line)
  math(EXPR code "0x${byte}")
  if(code LESS 65 OR code GREATER 122 OR (code GREATER 90 AND code LESS 97))
    break()
  endif()
  string(ASCII ${code} letter)
  list(APPEND letters ${letter})
endforeach()
if(NOT letters)
  message(FATAL_ERROR "the line of expected-line, ${bytes}, starts with no letter: "
    "say here how the documents name its bytes")
endif()
list(POP_BACK letters last)
list(JOIN letters ", " listed)
list(TRANSFORM letters REPLACE "(.+)" "`\\1`" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " quoted)
list(JOIN letters "" joined)
set(form_bytes "${bytes}")
set(form_letters "${listed} and ${last}")
set(form_code_letters "${quoted} and `${last}`")
set(form_word "\"${joined}${last}\"")

# Each document, and each form of the line that it shows, how many times:
# DOCUMENT=FORM=TIMES.
set(shown
  README.md=bytes=1 README.md=code_letters=1
  fixedline.1=bytes=2 fixedline.1=letters=1
  CHANGELOG=bytes=1 CHANGELOG=word=1
  cmake/package-fields.cmake=bytes=1 cmake/package-fields.cmake=letters=1)
set(behind "")
set(documents "")
foreach(entry IN LISTS shown)
  string(REGEX MATCH "^([^=]+)=([^=]+)=([0-9]+)$" _ "${entry}")
  set(document ${CMAKE_MATCH_1})
  set(form "${form_${CMAKE_MATCH_2}}")
  set(times ${CMAKE_MATCH_3})
  list(APPEND documents ${document})
  file(READ "${SOURCE_DIR}/${document}" text)
  # Each time the form stands becomes a newline: the newlines gained count them.
  string(REPLACE "${form}" "\n" marked "${text}")
  string(REGEX MATCHALL "\n" found "${marked}")
  string(REGEX MATCHALL "\n" lines "${text}")
  list(LENGTH found found_count)
  list(LENGTH lines line_count)
  math(EXPR count "${found_count} - ${line_count}")
  if(NOT count EQUAL times)
    list(APPEND behind "${document} shows '${form}' ${count} times, not ${times}")
  endif()
endforeach()
# README.md's and the manual's bytes are od's output lines, as a user sees them.
foreach(document README.md fixedline.1)
  file(STRINGS "${SOURCE_DIR}/${document}" od_lines REGEX "^ ${bytes}$")
  if(NOT od_lines)
    list(APPEND behind "${document} shows no line ' ${bytes}', as od -An -tx1 prints it")
  endif()
endforeach()
list(REMOVE_DUPLICATES documents)
list(JOIN documents ", " documents)
if(behind)
  list(JOIN behind "; " behind)
  message(FATAL_ERROR "expected-line gives the line ${bytes}, whose letters are "
    "${form_letters}, and of the documents that show it (${documents}): ${behind}")
endif()
message(STATUS "${bytes} (${form_letters}), as expected-line gives it: shown by ${documents}")
