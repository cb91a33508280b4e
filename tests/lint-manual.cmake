# The manual page names the project's version in its footer, and lints
# clean: mandoc at warning level and groff with all warnings, each with no
# output and a zero status.
#   cmake -DMANUAL=fixedline.1 -DVERSION=... -P lint-manual.cmake
file(STRINGS "${MANUAL}" footer REGEX "^\\.Os")
if(NOT footer STREQUAL ".Os fixedline ${VERSION}")
  message(FATAL_ERROR "the manual page's footer is '${footer}', not '.Os fixedline ${VERSION}'")
endif()

foreach(tool mandoc groff)
  find_program(${tool}_path ${tool})
  if(NOT ${tool}_path)
    message("SKIPPED: ${tool} not found (Debian packages mandoc and groff-base)")
    return()
  endif()
endforeach()

foreach(command
    "${mandoc_path};-Tlint;-W;warning;${MANUAL}"
    "${groff_path};-mandoc;-ww;-z;${MANUAL}")
  execute_process(COMMAND ${command}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    list(JOIN command " " shown)
    message(FATAL_ERROR "${shown}: status ${status}\n${out}${err}")
  endif()
endforeach()
