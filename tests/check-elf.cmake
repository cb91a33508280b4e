# Checks, with readelf, the hardening that shows in the built program and
# its object file.
#   cmake -DPROGRAM=... -DOBJECT=... -DSTATIC=ON|OFF -DCONTROL_FLOW=x86|aarch64|none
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
# Flags RW, not RWE, whatever alignment follows (GNU ld prints 0x10, lld 0).
set(number "0x[0-9a-f]+ +")
expect(segments "GNU_STACK +${number}${number}${number}${number}${number}RW "
  "a non-executable stack (GNU_STACK without E)")
expect(symbols "UND __stack_chk_fail" "the stack protector in main (__stack_chk_fail)")
if(CONTROL_FLOW STREQUAL "x86")
  expect(notes "x86 feature: IBT, SHSTK" "control-flow protection (IBT and SHSTK notes)")
elseif(CONTROL_FLOW STREQUAL "aarch64")
  expect(notes "AArch64 feature: BTI, PAC" "control-flow protection (BTI and PAC notes)")
else()
  message("NOTE: no control-flow protection checked: the target or compiler has none")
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
