# Whether the cross build's emulator runs what this build makes: main.cpp,
# built for the target's oldest processor as the program is, must run under
# it and exit 0. A model that lacks part of the baseline (qemu 7.2's la464
# has no LSX, which LoongArch's la64v1_0 includes) would fail every test
# with SIGILL; configuring stops first, naming the model.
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
if(NOT fixedline_emulator_runs STREQUAL "0")
  # What the emulator said, its first line, else how the run ended.
  string(REGEX MATCH "^[^\n]*" said "${ran}")
  if(NOT said)
    set(said "${fixedline_emulator_runs}")
  endif()
  set(built "for this target")
  set(fix "")
  if(FIXEDLINE_ZIG_TARGET)
    set(built "with -mcpu=${fixedline_target_baseline}")
    set(fix ": cmake/targets.cmake's qemu_cpu for ${fixedline_target_preset} must name a model \
that runs it")
  endif()
  message(FATAL_ERROR "${emulator} does not run main.cpp built ${built} (${said})${fix}")
endif()
message(STATUS "${emulator} runs main.cpp built for this target")
