# fixedline_static_link: how the static program links, and why.
# Start-up is this program's whole cost, and dynamic loading is most of it.
# Plain -static, not -static-pie: self-relocation at start would cost every
# run about 54,000 more instructions (60%) and some 15% in time. Position
# independence stays unset: -static alone links a non-PIE executable, and
# turning it off would add -no-pie, which clang++ warns is unused.
include(CheckLinkerFlag)
add_library(fixedline_static_link INTERFACE)
target_link_options(fixedline_static_link INTERFACE -static
  # Unused library sections out: fewer pages to fault in, 3-4% faster.
  LINKER:--gc-sections)
# Two load segments instead of four, read-only data sharing the code's
# executable pages: 0.2-1% faster. Not every linker takes it (Zig's).
check_linker_flag(CXX LINKER:-z,noseparate-code fixedline_have_noseparate_code)
if(fixedline_have_noseparate_code)
  target_link_options(fixedline_static_link INTERFACE LINKER:-z,noseparate-code)
endif()

# The start file of static programs (crtbeginT.o) hands the unwinder every
# frame description at start, which reads the program's .eh_frame: a page
# fault of its own, and since GCC 13, when the unwinder files each
# description in a tree at once, four times the instructions of a run.
# Where the compiler has it, link with the start file of ordinary programs
# (crtbegin.o) instead, which hands over nothing: the unwinder then finds
# a frame through the PT_GNU_EH_FRAME header when an exception needs it,
# as in any dynamic program. The test static_link_unwinds shows that
# exceptions still work.
# Only that one file changes: the compiler keeps its own link line (gcrt1.o
# for -pg, crtfastmath.o for -ffast-math, the libraries before crtend.o),
# and finds crtbeginT.o first in a folder of the build's own (-B), where it
# is the compiler's crtbegin.o for the flags in use (-m32, --target,
# --sysroot pick another). Zig links start files of its own, and answers
# -print-file-name with the build machine's GCC's.
if(FIXEDLINE_STATIC AND NOT FIXEDLINE_ZIG_TARGET)
  separate_arguments(start_file_flags UNIX_COMMAND "${CMAKE_CXX_COMPILER_ARG1}")
  list(APPEND start_file_flags ${fixedline_flags})
  if(CMAKE_CXX_COMPILER_TARGET AND CMAKE_CXX_COMPILE_OPTIONS_TARGET)
    list(APPEND start_file_flags "${CMAKE_CXX_COMPILE_OPTIONS_TARGET}${CMAKE_CXX_COMPILER_TARGET}")
  endif()
  if(CMAKE_SYSROOT AND CMAKE_CXX_COMPILE_OPTIONS_SYSROOT)
    list(APPEND start_file_flags "${CMAKE_CXX_COMPILE_OPTIONS_SYSROOT}${CMAKE_SYSROOT}")
  endif()
  function(compiler_file into name)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${start_file_flags} -print-file-name=${name}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT (IS_ABSOLUTE "${path}" AND EXISTS "${path}"))
      set(path "")
    endif()
    set(${into} "${path}" PARENT_SCOPE)
  endfunction()

  compiler_file(static_start_file crtbeginT.o)
  compiler_file(crtbegin crtbegin.o)
  if(static_start_file AND crtbegin)
    message(STATUS "The static start file registers the unwind tables at start: linking with crtbegin.o")
    set(start_files ${PROJECT_BINARY_DIR}/start-files)
    configure_file(${crtbegin} ${start_files}/crtbeginT.o COPYONLY)
    target_link_options(fixedline_static_link INTERFACE -B${start_files}/ LINKER:--eh-frame-hdr)
  elseif(static_start_file)
    message(NOTICE "The static start file registers the unwind tables at start, and "
      "${CMAKE_CXX_COMPILER} names no crtbegin.o to link instead: start-up is slower")
  endif()
endif()
