# Checks, with readelf, the hardening that shows in the built program and
# its object file.
#   cmake -DPROGRAM=... -DOBJECT=... -DSTATIC=ON|OFF -DRELRO=ON|OFF
#         -DCONTROL_FLOW=x86|aarch64|none -DPROCESSOR=${CMAKE_SYSTEM_PROCESSOR}
#         -P check-elf.cmake
# RELRO says whether the build's C library applies RELRO to this program
# (cmake/hardening.cmake): where it does, the program must have it; where
# it never does, a header would claim what the program lacks.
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

if(RELRO)
  expect(segments "GNU_RELRO" "RELRO: a GNU_RELRO segment")
elseif(segments MATCHES "GNU_RELRO")
  string(APPEND missing "\n  no GNU_RELRO segment, which this build's C library never applies")
endif()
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
# The machine and byte order of the target, from the table of targets.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/targets.cmake)
fixedline_target(processor "${PROCESSOR}")
if(fixedline_target_elf_machine)
  set(machine ${fixedline_target_elf_machine})
  expect(header "Machine: +[^\n]*${machine}" "a program for ${PROCESSOR} (${machine})")
  set(order "${fixedline_target_byte_order} endian")
  expect(header "Data: +[^\n]*${order}" "the byte order of ${PROCESSOR} (${order})")
else()
  message("NOTE: no machine checked: cmake/targets.cmake knows none for ${PROCESSOR}")
endif()

# No segment both writable and executable, and no two of different
# permissions on one page at the largest page that the target's kernels
# use: the kernel maps such a page with the permissions of the segment
# mapped last, and code there would fault on a kernel with that page size.
set(page ${fixedline_target_largest_page})
if(NOT page)
  set(page 65536)
  message("NOTE: cmake/targets.cmake knows no page size for ${PROCESSOR}: checked at 64 KiB")
endif()
string(REGEX MATCHALL "\n +LOAD +[^\n]*" loads "${segments}")
set(seen "")
foreach(load IN LISTS loads)
  string(REGEX MATCH "LOAD +(0x[0-9a-f]+) +(0x[0-9a-f]+) +(0x[0-9a-f]+) +(0x[0-9a-f]+) +(0x[0-9a-f]+) +([RWE ]+) 0x"
    fields "${load}")
  if(NOT fields)
    string(APPEND missing "\n  a LOAD segment that this check can read (${load})")
    continue()
  endif()
  math(EXPR start "${CMAKE_MATCH_2}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR end "${CMAKE_MATCH_2} + ${CMAKE_MATCH_5}" OUTPUT_FORMAT HEXADECIMAL)
  string(STRIP "${CMAKE_MATCH_6}" flags)
  if(flags MATCHES "W" AND flags MATCHES "E")
    string(APPEND missing "\n  no segment both writable and executable (LOAD ${start} to ${end}, ${flags})")
  endif()
  math(EXPR first "${start} / ${page}")
  math(EXPR last "(${end} - 1) / ${page}")
  foreach(other IN LISTS seen)
    string(REPLACE ":" ";" other "${other}")
    list(GET other 0 other_first)
    list(GET other 1 other_last)
    list(GET other 2 other_flags)
    list(GET other 3 other_range)
    if(NOT flags STREQUAL other_flags AND first LESS_EQUAL other_last AND other_first LESS_EQUAL last)
      string(APPEND missing "\n  no page of ${page} bytes shared by segments of different "
        "permissions (LOAD ${other_range}, ${other_flags}, and LOAD ${start} to ${end}, ${flags})")
    endif()
  endforeach()
  list(APPEND seen "${first}:${last}:${flags}:${start} to ${end}")
endforeach()
# Nothing above the oldest processor that Debian's architecture supports,
# as the build attributes tell: armhf (floating-point arguments in VFP
# registers) ARMv7-A with VFPv3-D16 and no NEON, armel ARMv5TE with no
# floating-point unit; mipsel the FPXX ABI. lld keeps one object's ARM
# attributes in the program, not all of them merged, so main.cpp's object is
# read too; the tests, under qemu's model of the baseline, catch the rest.
if(PROCESSOR STREQUAL "arm")
  foreach(file "${PROGRAM}" "${OBJECT}")
    readelf(attributes -A "${file}")
    # The values that each tag may have: NEON none at all.
    set(allowed_Advanced_SIMD_arch "")
    if(attributes MATCHES "Tag_ABI_VFP_args: VFP registers")
      set(baseline "armhf's baseline, ARMv7-A with VFPv3-D16 and no NEON")
      set(allowed_CPU_arch "Pre-v4|v4|v4T|v5T|v5TE|v5TEJ|v6|v6KZ|v6T2|v6K|v7")
      set(allowed_FP_arch "VFPv1|VFPv2|VFPv3-D16")
    else()
      set(baseline "armel's baseline, ARMv5TE with no floating-point unit")
      set(allowed_CPU_arch "Pre-v4|v4|v4T|v5T|v5TE")
      set(allowed_FP_arch "")
    endif()
    get_filename_component(name "${file}" NAME)
    foreach(tag CPU_arch FP_arch Advanced_SIMD_arch)
      if(attributes MATCHES "Tag_${tag}: ([^\n]*)")
        set(value "${CMAKE_MATCH_1}")
        if(NOT value MATCHES "^(${allowed_${tag}})$")
          string(APPEND missing "\n  nothing beyond ${baseline} (${name} has Tag_${tag}: ${value})")
        endif()
      endif()
    endforeach()
  endforeach()
elseif(PROCESSOR STREQUAL "mipsel")
  readelf(attributes -A "${PROGRAM}")
  expect(attributes "FP ABI: Hard float [(]32-bit CPU, Any FPU[)]"
    "Debian's mipsel ABI, o32 with FPXX (FP ABI: Hard float (32-bit CPU, Any FPU))")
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
