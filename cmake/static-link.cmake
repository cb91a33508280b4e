include(CheckLinkerFlag)

# Start-up is this program's whole cost, and dynamic loading is most of it.
# Plain -static, not -static-pie: self-relocation at start would cost every
# run about 54,000 more instructions (60%) and some 15% in time. Position
# independence stays unset: -static alone links a non-PIE executable, and
# turning it off would add -no-pie, which clang++ warns is unused.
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
# frame description at start. Since GCC 13 the unwinder then files each in
# a tree at once, which quadruples the instructions of a run. Where it does
# (its libgcc_eh has the tree), link with the start file of ordinary
# programs (crtbegin.o), which hands over nothing: the unwinder then finds
# a frame through the PT_GNU_EH_FRAME header when an exception needs it,
# as in any dynamic program. The test static_link_unwinds shows that
# exceptions still work.
if(FIXEDLINE_STATIC)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_eh.a
    OUTPUT_VARIABLE unwinder OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(unwinder_symbols "")
  if(IS_ABSOLUTE "${unwinder}" AND EXISTS "${unwinder}" AND CMAKE_NM)
    execute_process(COMMAND ${CMAKE_NM} "${unwinder}" OUTPUT_VARIABLE unwinder_symbols ERROR_QUIET)
  endif()
  if(unwinder_symbols MATCHES " btree_insert")
    set(start_files "")
    foreach(file crt1.o crti.o crtbegin.o crtend.o crtn.o)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
        list(APPEND start_files "${path}")
      endif()
    endforeach()
    list(LENGTH start_files found)
    if(found EQUAL 5)
      message(STATUS "The static start file registers the unwind tables eagerly: linking with crtbegin.o")
      list(GET start_files 0 1 2 first)
      list(GET start_files 3 4 last)
      target_link_options(fixedline_static_link INTERFACE -nostartfiles LINKER:--eh-frame-hdr
        ${first})
      target_link_libraries(fixedline_static_link INTERFACE ${last})
    else()
      message(NOTICE "The static start file registers the unwind tables eagerly, and "
        "${CMAKE_CXX_COMPILER} names no crtbegin.o to link instead: start-up is slower")
    endif()
  endif()
endif()
