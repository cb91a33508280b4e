# fixedline_expected_line: the bytes of the line that expected-line gives,
# as a list of two hexadecimal digits each, for the tests that expect it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../expected-line fixedline_expected_line
  REGEX "^[^#]")
if(NOT fixedline_expected_line MATCHES "^([0-9a-f][0-9a-f] )*[0-9a-f][0-9a-f]$")
  message(FATAL_ERROR "expected-line gives no one line of bytes, as 4a 45: "
    "'${fixedline_expected_line}'")
endif()
string(REPLACE " " ";" fixedline_expected_line "${fixedline_expected_line}")
if(NOT CMAKE_SCRIPT_MODE_FILE)
  # A build that expects it is configured again when it changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/../expected-line)
endif()
