# Every symbol that the static program defines comes from its own objects,
# from the linker, or from a part that the packages declare (their terms,
# copyright paragraph and bill of materials): a library linked in that no
# part names fails here, with its symbols.
#   cmake -DPROGRAM=FILE -DOWN=OBJECTS -DPARTS=FILE -DNM=nm -P check-parts.cmake
# PARTS is cmake/licenses.cmake's parts-files.txt: a part's name, a
# tab, and a file or glob of the files that the link takes from it.
file(STRINGS "${PARTS}" rows)
list(FILTER rows INCLUDE REGEX "\t")
foreach(row IN LISTS rows)
  if(row MATCHES "^([^\t]+)\tNOT FOUND$")
    message(STATUS "SKIPPED: configuring found no origin of ${CMAKE_MATCH_1}, so no part declares it")
    return()
  endif()
endforeach()

# defined(FILE... VAR): the names that the files define, one list.
function(defined var)
  set(names "")
  foreach(file IN LISTS ARGN)
    execute_process(COMMAND "${NM}" --defined-only --format=posix "${file}"
      OUTPUT_VARIABLE out RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
      message(FATAL_ERROR "${NM} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "(^|\n)[^ \n:]+ [A-Za-z] " found "${out}")
    list(TRANSFORM found REPLACE "^\n?([^ ]+) .*" "\\1")
    list(APPEND names ${found})
  endforeach()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

defined(own ${OWN})
foreach(name IN LISTS own)
  set("from_${name}" "fixedline")
endforeach()
# What the linker defines itself: section bounds, the GOT and the like.
foreach(name __dso_handle __ehdr_start __executable_start _GLOBAL_OFFSET_TABLE_ _DYNAMIC
    _PROCEDURE_LINKAGE_TABLE_ _TLS_MODULE_BASE_ __global_pointer$ _gp _gp_disp __TMC_END__
    _end end _edata edata _etext etext __etext __bss_start __bss_start__ __bss_end__ _bss_end__
    __end__ __data_start data_start _fdata _ftext _fbss __GNU_EH_FRAME_HDR
    __init_array_start __init_array_end __fini_array_start __fini_array_end
    __preinit_array_start __preinit_array_end __rela_iplt_start __rela_iplt_end
    __rel_iplt_start __rel_iplt_end __exidx_start __exidx_end __TOC__ .TOC.)
  set("from_${name}" "the linker")
endforeach()
set(parts fixedline "the linker")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "\t.*" "" part "${row}")
  string(REGEX REPLACE "^[^\t]*\t" "" pattern "${row}")
  file(GLOB files "${pattern}")
  defined(names ${files})
  foreach(name IN LISTS names)
    if(NOT DEFINED "from_${name}")
      set("from_${name}" "${part}")
    endif()
  endforeach()
  list(APPEND parts "${part}")
endforeach()
list(REMOVE_DUPLICATES parts)
foreach(part IN LISTS parts)
  set("count_${part}" 0)
endforeach()

defined(held "${PROGRAM}")
list(REMOVE_DUPLICATES held)
# Symbols of debugging information name no code or data that the program
# carries: GCC's link-time optimization with -g defines FILE.HASH ones.
execute_process(COMMAND "${NM}" --defined-only --format=sysv "${PROGRAM}"
  OUTPUT_VARIABLE out ERROR_QUIET)
string(REGEX MATCHALL "(^|\n)[^ |\n]+ *\\|[^\n]*\\| *\\.debug_[^\n]*" debugging "${out}")
list(TRANSFORM debugging REPLACE "^\n?([^ |]+)[ |].*" "\\1")
if(debugging)
  list(REMOVE_ITEM held ${debugging})
endif()
set(undeclared "")
foreach(name IN LISTS held)
  # A link-time optimized program holds its own functions under new names,
  # main.lto_priv.0 or f.constprop.0 for f: look those up as f.
  string(REGEX REPLACE "(\\.(lto_priv|constprop|isra|part|cold|llvm)\\.[0-9]+)+$" "" base "${name}")
  if(DEFINED "from_${name}")
    set(part "${from_${name}}")
  elseif(DEFINED "from_${base}")
    set(part "${from_${base}}")
  elseif(name MATCHES "^__(start|stop)_|^__[A-Za-z0-9]*Thunk_|^__(long_branch|plt|glink)")
    # Section bounds, and the thunks by which the linker reaches a far or
    # differently built function (MIPS's LA25, ARM's long branches).
    set(part "the linker")
  else()
    list(APPEND undeclared "${name}")
    continue()
  endif()
  math(EXPR "count_${part}" "${count_${part}} + 1")
endforeach()
set(counts "")
foreach(part IN LISTS parts)
  list(APPEND counts "${part} ${count_${part}}")
endforeach()
list(JOIN counts ", " counts)
list(LENGTH undeclared missing)
if(missing)
  list(SUBLIST undeclared 0 20 some)
  list(JOIN some " " some)
  message(FATAL_ERROR "${PROGRAM} defines ${missing} symbols that no declared part "
    "provides, such as: ${some} (declared: ${counts})")
endif()
message(STATUS "Every symbol of ${PROGRAM} is its own, the linker's or a declared part's: ${counts}")
