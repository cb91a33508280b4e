# Every file that names a target by its preset (musl-NAME) or its
# emulator (qemu-NAME-static) names a row that cmake/targets.cmake has:
# a row dropped or renamed leaves no script or document behind, and this
# names each file that needs the hand edit. The names that are no row's
# are below: placeholders, a file's, a library's, the benchmark's program,
# the package of emulators, the GNU cross build's emulator, and the rows
# that the tests add or refuse as none, each in its own file. Nor does
# CHANGELOG's entry of this version list an architecture of no row.
#   cmake -DSOURCE_DIR=... -P rows-named-by-the-table.cmake
cmake_minimum_required(VERSION 3.20)
include(${SOURCE_DIR}/cmake/targets.cmake)
set(named ${fixedline_targets})
foreach(preset IN LISTS fixedline_targets)
  fixedline_qemu_name(qemu_name ${fixedline_target_${preset}_processor})
  list(APPEND named qemu-${qemu_name})
endforeach()
list(APPEND named musl-ARCH musl-NAME qemu-ARCH qemu-NAME musl-presets musl-libc musl-c qemu-user qemu-aarch64)
set(added_in_HACKING.md musl-ppc64 musl-loongarch64)
set(added_in_release-tests/new-architecture musl-ppc64 musl-loongarch64 qemu-ppc64)
set(added_in_release-tests/release-refuses musl-vax)

# The tree's files, but the build's folders and git's.
file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(files "")
foreach(top IN LISTS tops)
  if(top MATCHES "^build" OR top STREQUAL ".git")
    continue()
  elseif(IS_DIRECTORY ${SOURCE_DIR}/${top})
    file(GLOB_RECURSE below RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*)
    list(APPEND files ${below})
  else()
    list(APPEND files ${top})
  endif()
endforeach()
file(GLOB hidden RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/.ci/*)
list(APPEND files ${hidden})

set(stale "")
foreach(file IN LISTS files)
  if(file STREQUAL "tests/rows-named-by-the-table.cmake")
    continue()  # this list of exceptions
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "(musl|qemu)-[A-Za-z0-9_]")
  # A name, not the end of a variable's ($qemu-static) or of a longer word.
  string(REGEX MATCHALL "(^|[^\$A-Za-z0-9_{-])(musl|qemu)-[A-Za-z0-9_]+" found "${lines}")
  list(TRANSFORM found REPLACE "^[^mq]" "")
  list(REMOVE_DUPLICATES found)
  foreach(name IN LISTS found)
    if(NOT name IN_LIST named AND NOT name IN_LIST added_in_${file})
      list(APPEND stale "${file} names ${name}")
    endif()
  endforeach()
endforeach()
if(stale)
  list(JOIN stale "; " stale)
  message(FATAL_ERROR "names that are no row of cmake/targets.cmake, which has "
    "${fixedline_targets}: ${stale}")
endif()

# The version's CHANGELOG entry, where it lists the Debian architectures
# ("for ten Debian architectures (amd64, ...)"), names only the table's,
# as many as it says. A row added later may be left to a later entry.
file(READ ${SOURCE_DIR}/CHANGELOG changelog)
string(FIND "${changelog}" "\n -- " end)
string(SUBSTRING "${changelog}" 0 ${end} entry)
string(REGEX REPLACE "[ \n]+" " " entry "${entry}")
if(entry MATCHES "for ([a-z]+) Debian architectures \\(([^)]*)\\)")
  set(count_word ${CMAKE_MATCH_1})
  set(listed_text "${CMAKE_MATCH_2}")
  string(REPLACE ", " ";" listed "${listed_text}")
  set(rows "")
  foreach(preset IN LISTS fixedline_targets)
    list(APPEND rows ${fixedline_target_${preset}_debian_arch})
  endforeach()
  set(words one two three four five six seven eight nine ten eleven twelve thirteen fourteen
    fifteen sixteen seventeen eighteen nineteen twenty)
  list(FIND words "${count_word}" index)
  math(EXPR count "${index} + 1")
  list(LENGTH listed listed_count)
  set(no_row ${listed})
  list(REMOVE_ITEM no_row ${rows})
  if(no_row OR NOT count EQUAL listed_count)
    list(JOIN rows ", " rows)
    message(FATAL_ERROR "CHANGELOG's first entry lists ${count_word} Debian architectures, "
      "${listed_text}, and cmake/targets.cmake has ${rows}")
  endif()
endif()

list(LENGTH files count)
message(STATUS "${count} files name only the rows of cmake/targets.cmake, as CHANGELOG's first entry does")
