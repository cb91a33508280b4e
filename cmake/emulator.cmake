# Whether the cross build's emulator runs what this build makes: main.cpp,
# built for the target's oldest processor as the program is, must run under
# it, exit 0, print the line on standard output and nothing on standard
# error. A model that lacks part of the baseline (qemu 7.2's la464 has no
# LSX, which LoongArch's la64v1_0 includes) would fail every test with
# SIGILL, and one that qemu warns of (qemu 10's "'vxeh2' requires 'vxeh'")
# every test that reads standard error; configuring stops first, naming
# the model and the row.
# The same check of a program already built, under the qemu model of its
# row, the one that the preset's tests run under:
#   cmake -DPRESET=musl-ARCH -DPROGRAM=FILE -P cmake/emulator.cmake

# fixedline_emulator_check(PROGRAM WHAT FIX EMULATOR...): fails, naming
# PROGRAM as WHAT, with FIX, unless EMULATOR runs PROGRAM as above.
function(fixedline_emulator_check program what fix)
  include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/expected-line.cmake)
  set(the_line "")
  foreach(byte IN LISTS fixedline_expected_line)
    math(EXPR byte "0x${byte}")
    string(ASCII ${byte} character)
    string(APPEND the_line "${character}")
  endforeach()
  execute_process(COMMAND ${ARGN} ${program} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  list(JOIN ARGN " " emulator)
  if(status STREQUAL "0" AND out STREQUAL the_line AND err STREQUAL "")
    return()
  endif()
  # What the emulator said, its first line, else how the run ended.
  string(REGEX MATCH "[^\n]+" said "${err}")
  if(NOT said AND NOT status STREQUAL "0")
    set(said "exit status ${status}")
  elseif(NOT said)
    set(said "not the line on standard output")
  endif()
  message(FATAL_ERROR "${emulator} does not run ${what} alone (${said})${fix}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
  if(NOT PRESET OR NOT PROGRAM OR NOT DEFINED fixedline_target_${PRESET}_qemu_cpu)
    message(FATAL_ERROR "usage: cmake -DPRESET=musl-ARCH -DPROGRAM=FILE -P cmake/emulator.cmake, "
      "PRESET one of ${fixedline_targets}")
  endif()
  fixedline_qemu_name(qemu_name ${fixedline_target_${PRESET}_processor})
  find_program(qemu NAMES qemu-${qemu_name}-static qemu-${qemu_name})
  if(NOT qemu)
    message(FATAL_ERROR "qemu-${qemu_name}-static was not found: install qemu-user-static")
  endif()
  fixedline_emulator_check(${PROGRAM} ${PROGRAM}
    ": cmake/targets.cmake's qemu_cpu for ${PRESET} must name a model that runs it without a word"
    ${qemu} -cpu ${fixedline_target_${PRESET}_qemu_cpu})
  message(STATUS "${qemu} -cpu ${fixedline_target_${PRESET}_qemu_cpu} runs ${PROGRAM}")
  return()
endif()

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
set(static "")
if(FIXEDLINE_STATIC)
  set(static LINK_OPTIONS -static)
endif()
unset(fixedline_emulator_compiles CACHE)
try_compile(fixedline_emulator_compiles ${PROJECT_BINARY_DIR}/emulator-check
  ${PROJECT_SOURCE_DIR}/main.cpp CXX_STANDARD 17 ${static}
  OUTPUT_VARIABLE compiled COPY_FILE ${PROJECT_BINARY_DIR}/emulator-check/main)
if(NOT fixedline_emulator_compiles)
  message(FATAL_ERROR "main.cpp does not build for the emulator's check: ${compiled}")
endif()
set(built "main.cpp built for this target")
set(fix "")
if(FIXEDLINE_ZIG_TARGET)
  set(built "main.cpp built with -mcpu=${fixedline_target_baseline}")
  set(fix ": cmake/targets.cmake's qemu_cpu for ${fixedline_target_preset} must name a model \
that runs it without a word")
endif()
fixedline_emulator_check(${PROJECT_BINARY_DIR}/emulator-check/main "${built}" "${fix}"
  ${CMAKE_CROSSCOMPILING_EMULATOR})
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
message(STATUS "${emulator} runs main.cpp built for this target")
