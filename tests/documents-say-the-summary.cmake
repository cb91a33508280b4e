# The package's summary, project()'s DESCRIPTION, is what the manual's
# .Nd says and what README.md's first sentence and the packages'
# description say that fixedline does, the summary's verb with an s: a
# summary changed alone (or one that lintian or rpmlint would refuse:
# with an article, a capital, or a full stop) fails here, naming each
# that differs.
#   cmake -DSOURCE_DIR=... -DSUMMARY=... -P documents-say-the-summary.cmake
set(wrong "")
if(SUMMARY MATCHES "^(a|an|the) " OR SUMMARY MATCHES "^[A-Z]" OR SUMMARY MATCHES "\\.$")
  list(APPEND wrong "the summary '${SUMMARY}' starts with an article or a capital, or ends with a full stop, \
which lintian and rpmlint refuse")
endif()
string(REGEX REPLACE "^([a-z]+)" "\\1s" said "${SUMMARY}")
file(STRINGS ${SOURCE_DIR}/fixedline.1 nd REGEX "^\\.Nd ")
if(NOT nd STREQUAL ".Nd ${SUMMARY}")
  list(APPEND wrong "fixedline.1 has '${nd}', not '.Nd ${SUMMARY}'")
endif()
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX REPLACE "^#[^\n]*\n+" "" readme "${readme}")  # its title
string(REGEX REPLACE "\n" " " readme "${readme}")
if(NOT readme MATCHES "^`fixedline` ${said} ")
  list(APPEND wrong "README.md's first sentence does not start '`fixedline` ${said}'")
endif()
# The description's first paragraph, as cmake/package-fields.cmake sets it.
file(READ ${SOURCE_DIR}/cmake/package-fields.cmake fields)
string(REGEX MATCH "set\\(fixedline_package_description \\[\\[\n([^]]*)" _ "${fields}")
string(REGEX REPLACE "\n" " " description "${CMAKE_MATCH_1}")
if(NOT description MATCHES "^fixedline ${said} ")
  list(APPEND wrong "the packages' description does not start 'fixedline ${said}'")
endif()
if(wrong)
  list(JOIN wrong "; " wrong)
  message(FATAL_ERROR "${wrong}")
endif()
message(STATUS "fixedline.1, README.md and the description say the summary, '${SUMMARY}'")
