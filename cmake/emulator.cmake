# Whether the cross build's emulator runs what this build makes: main.cpp,
# built for the target's oldest processor as the program is, must run under
# it, exit 0 and print the line and not a word more. A model that lacks
# part of the baseline (qemu 7.2's la464 has no LSX, which LoongArch's
# la64v1_0 includes) would fail every test with SIGILL, and one that qemu
# warns of (qemu 10's "'vxeh2' requires 'vxeh'") every test that reads
# standard error; configuring stops first, naming the model and the row.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
set(static "")
if(FIXEDLINE_STATIC)
  set(static LINK_OPTIONS -static)
endif()
unset(fixedline_emulator_runs CACHE)
unset(fixedline_emulator_compiles CACHE)
try_run(fixedline_emulator_runs fixedline_emulator_compiles
  ${PROJECT_BINARY_DIR}/emulator-check ${PROJECT_SOURCE_DIR}/main.cpp
  CXX_STANDARD 17 ${static}
  COMPILE_OUTPUT_VARIABLE compiled RUN_OUTPUT_VARIABLE ran)
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
if(NOT fixedline_emulator_compiles)
  message(FATAL_ERROR "main.cpp does not build for the emulator's check: ${compiled}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/expected-line.cmake)
set(the_line "")
foreach(byte IN LISTS fixedline_expected_line)
  math(EXPR byte "0x${byte}")
  string(ASCII ${byte} character)
  string(APPEND the_line "${character}")
endforeach()
if(NOT fixedline_emulator_runs STREQUAL "0" OR NOT ran STREQUAL the_line)
  # What the emulator said beside the line, its first line, else how the
  # run ended.
  string(REPLACE "${the_line}" "" said "${ran}")
  string(REGEX MATCH "[^\n]+" said "${said}")
  if(NOT said)
    set(said "exit status ${fixedline_emulator_runs}")
  endif()
  set(built "for this target")
  set(fix "")
  if(FIXEDLINE_ZIG_TARGET)
    set(built "with -mcpu=${fixedline_target_baseline}")
    set(fix ": cmake/targets.cmake's qemu_cpu for ${fixedline_target_preset} must name a model \
that runs it without a word")
  endif()
  message(FATAL_ERROR "${emulator} does not run main.cpp built ${built} alone (${said})${fix}")
endif()
message(STATUS "${emulator} runs main.cpp built for this target")
