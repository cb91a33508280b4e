# Checks, with readelf, the hardening that shows in the built program and
# its object file.
#   cmake -DPROGRAM=... -DOBJECT=... -DSTATIC=ON|OFF -DCF_PROTECTION=ON|OFF
#         -P check-elf.cmake
function(readelf into)
  execute_process(COMMAND readelf -W ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(status)
    message(FATAL_ERROR "readelf -W ${ARGN}: ${err}")
  endif()
  set(${into} "${text}" PARENT_SCOPE)
endfunction()

readelf(header -h "${PROGRAM}")
readelf(segments -l "${PROGRAM}")
readelf(dynamic -d "${PROGRAM}")
readelf(symbols -s "${OBJECT}")
readelf(notes -n "${OBJECT}")

set(missing "")
macro(expect text regex what)
  if(NOT "${${text}}" MATCHES "${regex}")
    string(APPEND missing "\n  ${what}")
  endif()
endmacro()

expect(segments "GNU_RELRO" "RELRO: a GNU_RELRO segment")
expect(segments "GNU_STACK[^\n]* RW  0x" "a non-executable stack (GNU_STACK without E)")
expect(symbols "UND __stack_chk_fail" "the stack protector in main (__stack_chk_fail)")
if(CF_PROTECTION)
  expect(notes "x86 feature: IBT, SHSTK" "control-flow protection (IBT and SHSTK notes)")
endif()
if(STATIC)
  expect(header "Type: +EXEC" "a static executable (type EXEC)")
  expect(dynamic "no dynamic section" "no dynamic section")
  if(segments MATCHES "INTERP")
    string(APPEND missing "\n  no program interpreter")
  endif()
else()
  expect(header "Type: +DYN" "position independence (type DYN)")
  expect(dynamic "FLAGS_1[^\n]*PIE" "position independence (FLAGS_1 PIE)")
  expect(dynamic "FLAGS_1[^\n]*NOW" "immediate binding for full RELRO (FLAGS_1 NOW)")
endif()

if(missing)
  message(FATAL_ERROR "${PROGRAM} lacks:${missing}")
endif()
