# Hardening, as distributions build: stack protector, fortified calls in
# optimized builds, control-flow protection as the target has it, and a
# read-only GOT after start (RELRO) where the C library applies it, with a
# non-executable stack. fixedline_control_flow names the protection, and
# fixedline_relro whether the program has RELRO, for the ELF check.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# Where a target asks for position independence (the dynamic build), link
# it as a PIE. A static build has none, and with Zig the check's PIE link
# alone would build the target's C library and run-time libraries again.
if(NOT FIXEDLINE_STATIC)
  check_pie_supported()
endif()

add_library(fixedline_hardening INTERFACE)
check_cxx_compiler_flag(-fstack-protector-strong have_stack_protector)
set(fixedline_control_flow none)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  check_cxx_compiler_flag(-fcf-protection have_cf_protection)
  if(have_cf_protection)
    set(fixedline_control_flow x86)
    target_compile_options(fixedline_hardening INTERFACE -fcf-protection)
  endif()
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  check_cxx_compiler_flag(-mbranch-protection=standard have_branch_protection)
  if(have_branch_protection)
    set(fixedline_control_flow aarch64)
    target_compile_options(fixedline_hardening INTERFACE -mbranch-protection=standard)
  endif()
endif()
if(fixedline_control_flow STREQUAL "none")
  message(STATUS "No control-flow protection for ${CMAKE_SYSTEM_PROCESSOR} with this compiler")
endif()
target_compile_options(fixedline_hardening INTERFACE
  $<$<BOOL:${have_stack_protector}>:-fstack-protector-strong>)

# Fortified calls at level 2, unless the compiler (as Ubuntu's does) or the
# flags given (as a distribution's may, at level 3) set a level already:
# add to those, never lower them.
unset(fortify_preset CACHE)  # asked anew: the answer changes with the flags
set(CMAKE_REQUIRED_FLAGS -O2)
set(CMAKE_REQUIRED_QUIET ON)  # its "Failed" would read as an error: said below
check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE\n#error\n#endif\nint main() {}\n"
  fortify_preset)
unset(CMAKE_REQUIRED_QUIET)
unset(CMAKE_REQUIRED_FLAGS)
set(optimized_flags
  "${CMAKE_CXX_FLAGS_RELEASE} ${CMAKE_CXX_FLAGS_RELWITHDEBINFO} ${CMAKE_CXX_FLAGS_MINSIZEREL}")
if(fortify_preset)
  message(STATUS "_FORTIFY_SOURCE: the compiler's own level")
elseif(optimized_flags MATCHES "_FORTIFY_SOURCE")
  message(STATUS "_FORTIFY_SOURCE: the level that the flags give")
else()
  message(STATUS "_FORTIFY_SOURCE: level 2 in optimized builds")
  target_compile_definitions(fixedline_hardening INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

# RELRO is applied at start-up: by the dynamic loader, or in a static
# program by the C library's start-up, which glibc's does (one mprotect)
# and musl's never does. A static program of another C library links
# with -z norelro, so that no RELRO header claims a protection that it
# lacks; what it gives up is little, as it reads no input.
set(fixedline_relro ON)
if(FIXEDLINE_STATIC)
  check_cxx_source_compiles("#include <stdlib.h>\n#ifndef __GLIBC__\n#error\n#endif\nint main() {}\n"
    fixedline_glibc)
  if(NOT fixedline_glibc)
    set(fixedline_relro OFF)
  endif()
endif()
if(fixedline_relro)
  set(fixedline_relro_option LINKER:-z,relro)
else()
  set(fixedline_relro_option LINKER:-z,norelro)
endif()
target_link_options(fixedline_hardening INTERFACE
  ${fixedline_relro_option} LINKER:-z,now LINKER:-z,noexecstack)
