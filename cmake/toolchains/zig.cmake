# Static builds with Zig's toolchain: `zig c++` is clang with LLVM's libc++
# and musl built in, for many targets from one install, here for the oldest
# processor of each Debian architecture. The tests of a foreign target run
# under qemu-user (qemu-user-static), set to its model of that processor.
# The presets musl-ARCH use it (BUILDING.md); by hand:
#   cmake -S . -B build-musl -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/zig.cmake \
#     [-DFIXEDLINE_ZIG_TARGET=aarch64-linux-musl] [-DZIG=/path/to/zig]
# Zig comes from its own release, or from PyPI: pip install ziglang.
set(FIXEDLINE_ZIG_TARGET x86_64-linux-musl CACHE STRING "The target, as Zig names it")
# The checks' test projects read this file again: the same target for them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FIXEDLINE_ZIG_TARGET ZIG)

include(${CMAKE_CURRENT_LIST_DIR}/../find-zig.cmake)

# The target's row of the table of targets.
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)
fixedline_target(zig_target ${FIXEDLINE_ZIG_TARGET})
if(NOT fixedline_target_preset)
  message(FATAL_ERROR "cmake/targets.cmake has no row for ${FIXEDLINE_ZIG_TARGET}: "
    "HACKING.md, \"Adding an architecture\", says how to add one")
endif()
string(REGEX MATCH "^[^-]+" zig_arch "${FIXEDLINE_ZIG_TARGET}")
set(processor ${fixedline_target_processor})
set(fixedline_debian_arch ${fixedline_target_debian_arch})
set(baseline ${fixedline_target_baseline})
set(qemu_cpu ${fixedline_target_qemu_cpu})
# The link script that cmake/link-order.cmake links with.
set(fixedline_link_script_name ${fixedline_target_link_script})

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER "${ZIG}")
# The baseline on every compile and link, whatever flags a user gives, so
# that Zig builds its libc++, musl and run-time library for it too.
set(CMAKE_CXX_COMPILER_ARG1 "c++ -mcpu=${baseline}")
set(CMAKE_CXX_COMPILER_TARGET ${FIXEDLINE_ZIG_TARGET})
# For a static mips64 program Zig asks clang for -fno-PIC, which clang
# ignores with a warning, since N64 code is position independent whatever
# the flag: that warning is Zig's, not the build's, and must not break a
# build that makes warnings errors.
if(zig_arch MATCHES "^mips64")
  string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-option-ignored")
endif()
# ARMv5 has no atomic instructions, and Zig's libc++, musl and run-time
# library call __sync_* functions for them that Zig supplies none of.
# Debian's armel libgcc implements them on the kernel's user helpers in one
# object, built for ARMv5TE: link that, from the cross compiler's libgcc
# (gcc-arm-linux-gnueabi), extracted once and named to the checks' projects.
# --gc-sections drops the callers of the few that it lacks (umax, umin),
# which no run reaches, also from the checks' unoptimized links.
if(fixedline_debian_arch STREQUAL "armel")
  if(NOT fixedline_armel_atomics)
    find_program(armel_gcc arm-linux-gnueabi-gcc)
    if(armel_gcc)
      execute_process(COMMAND ${armel_gcc} -print-libgcc-file-name
        OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(NOT EXISTS "${libgcc}")
      message(FATAL_ERROR "armel needs Debian's libgcc for ARMv5TE's atomic operations: "
        "install gcc-arm-linux-gnueabi")
    endif()
    file(ARCHIVE_EXTRACT INPUT "${libgcc}" DESTINATION "${CMAKE_BINARY_DIR}/armel-atomics"
      PATTERNS linux-atomic.o)
    set(fixedline_armel_atomics "${CMAKE_BINARY_DIR}/armel-atomics/linux-atomic.o")
    # Where it comes from, for the packages' terms (cmake/licenses.cmake).
    set(fixedline_armel_libgcc "${libgcc}")
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES fixedline_armel_atomics)
  endif()
  set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "\"${fixedline_armel_atomics}\" -Wl,--gc-sections")
endif()
# Zig's own archiver, which knows every target's objects.
set(CMAKE_CXX_ARCHIVE_CREATE "\"${ZIG}\" ar qc <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "\"${ZIG}\" ar q <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "\"${ZIG}\" ranlib <TARGET>")

# A foreign target's programs run under qemu-user, set to the baseline
# processor, so that one instruction beyond it fails a test; x86 runs on
# x86-64 as it is, unless FIXEDLINE_EMULATE_BASELINE asks for qemu there too.
option(FIXEDLINE_EMULATE_BASELINE
  "Run the tests under qemu's model of the baseline processor on this machine's own too" OFF)
fixedline_qemu_name(qemu_name ${processor})
if(FIXEDLINE_EMULATE_BASELINE OR NOT (processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR OR
    (processor STREQUAL "i686" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")))
  find_program(qemu NAMES qemu-${qemu_name}-static qemu-${qemu_name})
  if(NOT qemu)
    message(FATAL_ERROR "qemu-${qemu_name}-static was not found: install qemu-user-static")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -cpu ${qemu_cpu})
endif()

# A strip that knows every target's programs, for cmake --install --strip
# and the packages (Debian's package llvm); the build machine's own strip
# knows its own only.
find_program(CMAKE_STRIP NAMES llvm-strip llvm-strip-19 llvm-strip-14)
if(NOT CMAKE_STRIP AND CMAKE_CROSSCOMPILING_EMULATOR)
  message(NOTICE "llvm-strip was not found (Debian's package llvm): a --strip install and "
    "the packages need it for ${FIXEDLINE_ZIG_TARGET}")
endif()

# Nothing from the build machine's libraries; GoogleTest from GTest_DIR.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
