# What the maintainer and the home page must be: they reach the .deb's
# control, copyright and changelog files as they stand, so a second line
# would be a field of its own, and lintian checks the address as an e-mail
# address (malformed-contact, bogus-mail-host). One home for the rule:
# cpack.cmake includes it for the cache values, and packaging/release runs
# it, before it builds, for its options:
#   cmake -DFIXEDLINE_MAINTAINER=... -DFIXEDLINE_HOMEPAGE=... -P cmake/check-package-values.cmake
# which prints "maintainer<TAB>WHAT IT TAKES" (or "homepage") for a bad one.
include_guard(GLOBAL)

set(fixedline_maintainer_rule [[one "NAME <ADDRESS>", with no comma, on one line]])
set(fixedline_name_bytes 100)
set(fixedline_host_rule "an address whose host is a host name, such as example.org")
set(fixedline_homepage_rule "one http:// or https:// URL")

# fixedline_maintainer_problem(OUT VALUE): OUT is what VALUE lacks, or empty.
function(fixedline_maintainer_problem out value)
  string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
    30 31 127 controls)
  # A name of RFC 5322's words (and full stops), an address of its dot-atoms.
  set(name_char "[^][()<>:;@\\,\"${controls}]")
  set(atext "[-A-Za-z0-9!#$%&'*+/=?^_`{|}~]")
  if(NOT value MATCHES "^(${name_char}*[^][()<>:;@\\,\" ${controls}]) <(${atext}+(\\.${atext}+)*)@([^<>]+)>$")
    set(${out} "${fixedline_maintainer_rule}" PARENT_SCOPE)
    return()
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(host "${CMAKE_MATCH_4}")
  if(name MATCHES "^ ")
    set(${out} "${fixedline_maintainer_rule}" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${name}" name_length)
  if(name_length GREATER fixedline_name_bytes)
    set(${out} "a name of at most ${fixedline_name_bytes} bytes" PARENT_SCOPE)
    return()
  endif()
  # Labels of letters, digits and inner hyphens, of 63 bytes at most, two
  # or more, the last a name, not a number.
  set(label "[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?")
  string(REPEAT "[-A-Za-z0-9]" 64 label_too_long)
  string(LENGTH "${host}" host_length)
  if(host_length GREATER 253 OR host MATCHES "${label_too_long}"
      OR NOT host MATCHES "^(${label}\\.)+[A-Za-z]([-A-Za-z0-9]*[A-Za-z0-9])?$")
    set(${out} "${fixedline_host_rule}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# fixedline_homepage_problem(OUT VALUE): OUT is what VALUE lacks, or empty.
function(fixedline_homepage_problem out value)
  if(value STREQUAL "" OR value MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^\"<>\\ \n\r\t]*)?$")
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "${fixedline_homepage_rule}" PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(DEFINED FIXEDLINE_MAINTAINER)
    fixedline_maintainer_problem(problem "${FIXEDLINE_MAINTAINER}")
    if(problem)
      message(NOTICE "maintainer\t${problem}")
      return()
    endif()
  endif()
  fixedline_homepage_problem(problem "${FIXEDLINE_HOMEPAGE}")
  if(problem)
    message(NOTICE "homepage\t${problem}")
  endif()
endif()
