# Static builds with Zig's toolchain: `zig c++` is clang with LLVM's libc++
# and musl built in, for many targets from one install. The tests of a
# foreign target run under qemu-user (qemu-user-static).
# The presets musl-ARCH use it (BUILDING.md); by hand:
#   cmake -S . -B build-musl -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/zig.cmake \
#     [-DFIXEDLINE_ZIG_TARGET=aarch64-linux-musl] [-DZIG=/path/to/zig]
# Zig comes from its own release, or from PyPI: pip install ziglang.
set(FIXEDLINE_ZIG_TARGET x86_64-linux-musl CACHE STRING "The target, as Zig names it")
# The checks' test projects read this file again: the same target for them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FIXEDLINE_ZIG_TARGET ZIG)

# zig on the PATH, else the one that the ziglang package of Python carries.
find_program(ZIG zig)
if(NOT ZIG)
  execute_process(COMMAND python3 -c
      "import os, ziglang; print(os.path.join(os.path.dirname(ziglang.__file__), 'zig'))"
    OUTPUT_VARIABLE zig_in_python OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(zig_in_python AND EXISTS "${zig_in_python}")
    set(ZIG "${zig_in_python}" CACHE FILEPATH "Zig" FORCE)
  else()
    message(FATAL_ERROR "zig was not found: install it (pip install ziglang, or Zig's own "
      "release on the PATH), or name it with -DZIG=")
  endif()
endif()

string(REGEX MATCH "^[^-]+" zig_arch "${FIXEDLINE_ZIG_TARGET}")
# For each of Zig's processors: CMake's name, which the build's hardening,
# the ELF check and the .tar.gz's name follow, and Debian's architecture,
# which the .deb's name and control file give.
set(processors x86_64 x86_64 amd64 aarch64 aarch64 arm64 arm arm armhf x86 i686 i386
  powerpc64le ppc64le ppc64el riscv64 riscv64 riscv64 s390x s390x s390x
  mips64el mips64el mips64el)
list(FIND processors "${zig_arch}" at)
math(EXPR column "${at} % 3")
if(at LESS 0 OR NOT column EQUAL 0)
  message(FATAL_ERROR "cmake/toolchains/zig.cmake knows no processor for ${FIXEDLINE_ZIG_TARGET}")
endif()
math(EXPR at "${at} + 1")
list(GET processors ${at} processor)
math(EXPR at "${at} + 1")
list(GET processors ${at} fixedline_debian_arch)
if(zig_arch STREQUAL "arm" AND NOT FIXEDLINE_ZIG_TARGET MATCHES "hf$")
  set(fixedline_debian_arch armel)  # soft float
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER "${ZIG}")
set(CMAKE_CXX_COMPILER_ARG1 c++)
set(CMAKE_CXX_COMPILER_TARGET ${FIXEDLINE_ZIG_TARGET})
# For a static mips64 program Zig asks clang for -fno-PIC, which clang
# ignores with a warning, since N64 code is position independent whatever
# the flag: that warning is Zig's, not the build's, and must not break a
# build that makes warnings errors.
if(zig_arch MATCHES "^mips64")
  string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-option-ignored")
endif()
# Zig's own archiver, which knows every target's objects.
set(CMAKE_CXX_ARCHIVE_CREATE "\"${ZIG}\" ar qc <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "\"${ZIG}\" ar q <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "\"${ZIG}\" ranlib <TARGET>")

# A foreign target's programs run under qemu-user; x86 runs on x86-64 as it is.
if(NOT (processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR OR
        (processor STREQUAL "i686" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")))
  find_program(qemu NAMES qemu-${processor}-static qemu-${processor})
  if(NOT qemu)
    message(FATAL_ERROR "qemu-${processor}-static was not found: install qemu-user-static")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu})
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
