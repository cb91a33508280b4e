# The packages' fields, each written here once, which every format reads:
# the .deb (cpack.cmake), the .rpm (rpm.cmake gives them to
# packaging/fixedline-static.spec), and, from package-fields.json in the
# build folder, what runs after the build: the pacman package
# (packaging/pacman-package.cmake), the container image (through the
# .rpm's header) and the bill of materials (packaging/spdx).
#   fixedline_package_name         the package: fixedline-static for a static
#                                  build, which stands in for fixedline, a
#                                  distribution's dynamic one
#   fixedline_package_summary      one line, lower case as Debian writes it
#                                  (rpm's starts with a capital)
#   fixedline_package_description  paragraphs, wrapped as both packages keep
#                                  them, the last saying what the build applies
#                                  of the hardening (BUILDING.md's table)
#   fixedline_package_homepage     FIXEDLINE_HOMEPAGE, or empty
#   fixedline_package_license      one SPDX expression for the program: its own
#                                  code's and each part's that it carries
#   fixedline_package_release      the packing of this version: 1, as a
#                                  distribution numbers its own first, so
#                                  that a Depends on fixedline (>= VERSION-1)
#                                  holds
#   fixedline_package_provides     what the package also is, NAME VERSION, or empty
#   fixedline_package_conflicts    the package that it conflicts with (and, in
#                                  a .deb, replaces): the other linkage's
# Included by cpack.cmake, after licenses.cmake, whose parts it reads.
set(fixedline_package_summary "${PROJECT_DESCRIPTION}")
set(fixedline_package_description [[
fixedline writes one fixed line of seven bytes to standard output and exits:
the capital letters J, E and F, two DEL control characters, a full stop and
a newline, 4a 45 46 7f 7f 2e 0a in hexadecimal.

It reads no arguments, no environment, no files and no standard input. When
the line cannot be written, it says so on standard error and exits with
status 1.]])
if(NOT FIXEDLINE_STATIC)
  string(APPEND fixedline_package_description [[


It is built as a position-independent executable, with the stack protector,
RELRO and a stack that does not execute.]])
elseif(fixedline_relro)
  string(APPEND fixedline_package_description [[


It is linked statically, and built with the stack protector, RELRO (applied
by the C library's start-up) and a stack that does not execute.]])
else()
  string(APPEND fixedline_package_description [[


It is linked statically with musl, and built with the stack protector and
a stack that does not execute. It has no RELRO, which musl's static start-up
never applies, and its read-only data is executable: as it reads no input,
no data of an attacker's reaches its memory.]])
endif()
set(fixedline_package_homepage "${FIXEDLINE_HOMEPAGE}")

# An expression of alternatives in parentheses, each part once.
set(license MIT)
foreach(id IN LISTS fixedline_parts)
  set(part "${fixedline_part_${id}_SPDX}")
  if(part MATCHES " OR ")
    set(part "(${part})")
  endif()
  list(APPEND license "${part}")
endforeach()
list(REMOVE_DUPLICATES license)
list(JOIN license " AND " fixedline_package_license)

set(fixedline_package_release 1)
# Installing either package removes the other: the two never both own
# /usr/bin/fixedline. A static program depends on nothing (and lintian
# expects one in a package named -static).
if(FIXEDLINE_STATIC)
  set(fixedline_package_name ${PROJECT_NAME}-static)
  set(fixedline_package_provides "${PROJECT_NAME} ${PROJECT_VERSION}-${fixedline_package_release}")
  set(fixedline_package_conflicts ${PROJECT_NAME})
else()
  set(fixedline_package_name ${PROJECT_NAME})
  set(fixedline_package_provides "")
  set(fixedline_package_conflicts ${PROJECT_NAME}-static)
endif()

# package-fields.json: each field as a JSON string, for the tools that run
# after the build.
set(json "{}")
foreach(field name summary description homepage license release provides conflicts)
  set(value "${fixedline_package_${field}}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(JSON json SET "${json}" ${field} "\"${value}\"")
endforeach()
string(JSON json SET "${json}" version "\"${PROJECT_VERSION}\"")
file(WRITE ${PROJECT_BINARY_DIR}/package-fields.json "${json}\n")
