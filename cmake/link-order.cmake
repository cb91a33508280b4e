# The static build's link in the order that a run uses the code. A static
# build's start-up touches some 90 KB of code and data scattered over
# 1.3 MB, and a page fault on a file costs more than the code run. lld puts
# what one run touches together, in the order of link-order/LIBRARY.txt
# (see link-order/record): a third fewer faults on the code, 5-10% faster.
# fixedline_layout holds it, apart from the rest of the static link, so
# that a test can link the program without it.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# Which C++ library: the link order, and what the tests say of GoogleTest,
# follow it.
# A probe's "Failed" would read as an error: it says which instead.
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles("#include <ciso646>\n#ifndef _LIBCPP_VERSION\n#error\n#endif\nint main() {}\n"
  fixedline_libcxx)
unset(CMAKE_REQUIRED_QUIET)
if(fixedline_libcxx)
  message(STATUS "The C++ library: libc++")
else()
  message(STATUS "The C++ library: not libc++ (libstdc++, as GCC's)")
endif()

# Whether the program itself links with these options, as it is linked:
# statically, its unused sections out and with the hardening's RELRO or
# none. A layout script names sections, which a smaller program may lack,
# and where the GOT may go depends on -z now.
file(READ ${PROJECT_SOURCE_DIR}/main.cpp program_source)
# The check's macro reads backslashes as escapes once more.
string(REPLACE "\\" "\\\\" program_source "${program_source}")
function(check_program_links options result)
  set(CMAKE_CXX_STANDARD 17)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static LINKER:--gc-sections ${fixedline_relro_option} LINKER:-z,now
    ${options})
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
    list(JOIN CMAKE_CXX_COMPILE_OPTIONS_IPO " " CMAKE_REQUIRED_FLAGS)
  endif()
  check_cxx_source_compiles("${program_source}" ${result})
endfunction()

add_library(fixedline_layout INTERFACE)
if(FIXEDLINE_STATIC AND FIXEDLINE_LLD AND FIXEDLINE_ZIG_TARGET)
  # Zig's linker takes no symbol ordering file, but a script that gathers
  # what a run touches into sections of their own and lays them out in two
  # segments (see link-order/record), recorded against the Zig that
  # requirements/zig.txt pins: the one that the target's row of
  # cmake/targets.cmake names. Another target's recording is linked
  # without its PHDRS block, whose headers are the recording target's: lld
  # then makes the target's own (ARM_EXIDX, MIPS_ABIFLAGS).
  if(fixedline_link_script_name STREQUAL "none")
    set(link_script "")
  else()
    set(link_script ${PROJECT_SOURCE_DIR}/link-order/${fixedline_link_script_name})
    if(NOT EXISTS ${link_script})
      message(FATAL_ERROR "cmake/targets.cmake links ${FIXEDLINE_ZIG_TARGET} with "
        "link-order/${fixedline_link_script_name}, which does not exist: name a recorded script, "
        "or none")
    endif()
  endif()
  set(recorded_script ${link_script})
  set(foreign_recording OFF)
  if(link_script AND NOT fixedline_link_script_name STREQUAL "${FIXEDLINE_ZIG_TARGET}.ld")
    set(foreign_recording ON)
    file(READ ${link_script} script)
    string(REGEX REPLACE "\nPHDRS {[^}]*}" "" script "${script}")
    string(REGEX REPLACE "} (:[a-z_]+ ?)+" "}" script "${script}")
    set(link_script ${PROJECT_BINARY_DIR}/link-order/${FIXEDLINE_ZIG_TARGET}.ld)
    file(CONFIGURE OUTPUT ${link_script} CONTENT "${script}" @ONLY)
  endif()
  set(fixedline_link_script ${link_script})
  unset(fixedline_have_link_script CACHE)
  if(link_script)
    check_program_links(LINKER:-T,${link_script} fixedline_have_link_script)
  endif()
  if(fixedline_have_link_script)
    target_link_options(fixedline_layout INTERFACE LINKER:-T,${link_script})
    set_property(TARGET fixedline_layout APPEND PROPERTY INTERFACE_LINK_DEPENDS
      ${recorded_script})
    set(fixedline_link_order ${link_script})
    # Another target's recording places fewer of its entries: counted, but
    # held to no share.
    set(fixedline_link_order_least 95)
    if(foreign_recording)
      set(fixedline_link_order_least 0)
    endif()
    # It names libc++'s sections, whose names carry Zig's version: with
    # another Zig it still links, but may gain nothing.
    file(STRINGS ${recorded_script} recorded REGEX "Recorded against Zig " LIMIT_COUNT 1)
    string(REGEX MATCH "Zig ([^ ]+)" recorded "${recorded}")
    set(recorded ${CMAKE_MATCH_1})
    execute_process(COMMAND ${ZIG} version OUTPUT_VARIABLE zig_version
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT recorded STREQUAL zig_version)
      message(NOTICE "link-order/${fixedline_link_script_name} was recorded against Zig "
        "${recorded}, and this is Zig ${zig_version}: it links, but may gain nothing; record "
        "it again with link-order/record (HACKING.md, \"Link orders\")")
    endif()
  else()
    set(fixedline_link_script "")
    if(link_script)
      message(WARNING "link-order/${fixedline_link_script_name}, the link script of "
        "${FIXEDLINE_ZIG_TARGET}, does not link main.cpp: linked in the libraries' own order")
    else()
      message(STATUS "cmake/targets.cmake gives ${FIXEDLINE_ZIG_TARGET} no link script: "
        "linked in the libraries' own order")
    endif()
  endif()
elseif(FIXEDLINE_STATIC AND FIXEDLINE_LLD)
  if(fixedline_libcxx)
    set(link_order ${PROJECT_SOURCE_DIR}/link-order/libc++.txt)
  else()
    set(link_order ${PROJECT_SOURCE_DIR}/link-order/libstdc++.txt)
  endif()
  # --no-rosegment: read-only data in the code's segment, as
  # -z noseparate-code does for the default linker (static-link.cmake).
  set(lld_options -fuse-ld=lld LINKER:--no-rosegment)
  if(EXISTS ${link_order})
    list(APPEND lld_options LINKER:--symbol-ordering-file=${link_order}
      LINKER:--no-warn-symbol-ordering)
  endif()
  # Asked anew, since lld may have come since, and of objects compiled as
  # the program's are: lld cannot read GCC's link-time optimization objects.
  unset(fixedline_have_lld CACHE)
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
    list(JOIN CMAKE_CXX_COMPILE_OPTIONS_IPO " " CMAKE_REQUIRED_FLAGS)
  endif()
  check_linker_flag(CXX "${lld_options}" fixedline_have_lld)
  unset(CMAKE_REQUIRED_FLAGS)
  if(fixedline_have_lld)
    target_link_options(fixedline_layout INTERFACE ${lld_options})
    if(EXISTS ${link_order})
      set_property(TARGET fixedline_layout APPEND PROPERTY INTERFACE_LINK_DEPENDS ${link_order})
      set(fixedline_link_order ${link_order})
    endif()
    # The sections that every run touches beside what it touches anyway
    # (link-order/sections.ld): one to two faults fewer. The script needs
    # a static link with -z now, as the program's is.
    set(sections ${PROJECT_SOURCE_DIR}/link-order/sections.ld)
    unset(fixedline_have_lld_sections CACHE)
    check_program_links("${lld_options};LINKER:-T,${sections}" fixedline_have_lld_sections)
    if(fixedline_have_lld_sections)
      target_link_options(fixedline_layout INTERFACE LINKER:-T,${sections})
      set_property(TARGET fixedline_layout APPEND PROPERTY INTERFACE_LINK_DEPENDS ${sections})
    else()
      message(STATUS "lld cannot link a static program with link-order/sections.ld here: "
        "linked without it, one to two page faults more a run")
    endif()
  else()
    # The cause, where it can be told: GCC's link-time objects, which lld
    # cannot read (a fat object's code it can); a compiler that does not
    # drive lld for this target (Debian's arm64 cross g++); no lld at all.
    find_program(fixedline_ld_lld NAMES ld.lld)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND (CMAKE_INTERPROCEDURAL_OPTIMIZATION OR
        (CMAKE_CXX_FLAGS MATCHES "(^| )-flto" AND NOT CMAKE_CXX_FLAGS MATCHES "-ffat-lto-objects")))
      set(remedy "lld cannot read GCC's link-time optimization objects: build with clang++, "
        "add -ffat-lto-objects to the flags, or build without link-time optimization.")
    elseif(fixedline_ld_lld)
      set(remedy "lld is installed (${fixedline_ld_lld}), but this compiler does not link with it "
        "for this target. The check's output is in CMakeFiles/CMakeError.log.")
    else()
      set(remedy "Install lld (on Debian, the package lld) for the faster build.")
    endif()
    message(NOTICE "${CMAKE_CXX_COMPILER} cannot link with lld and a symbol ordering file "
      "(-fuse-ld=lld -Wl,--symbol-ordering-file) here, so fixedline is linked in the libraries' "
      "own order: its start-up faults in more pages and is 5-10% slower. " ${remedy})
  endif()
endif()

# After the link, how many of the order's entries the program holds (or of
# a Zig script's, places), with a warning below the share that
# link-order/record prints for a current order: some entries are always
# missing, since each order merges the traces of Debian 12 and 13, whose
# libraries name some functions differently. A Zig script's share is
# higher (98% for the x86-64 one): another Zig renames libc++'s functions,
# and with 0.16.0 it places 90%, and faults more.
if(NOT DEFINED fixedline_link_order_least)
  set(fixedline_link_order_least 90)
endif()
function(fixedline_count_link_order target)
  if(fixedline_link_order)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DORDER=${fixedline_link_order}
        -DNM=${CMAKE_NM} -DLEAST=${fixedline_link_order_least}
        -P ${PROJECT_SOURCE_DIR}/cmake/count-link-order.cmake
      VERBATIM)
  endif()
endfunction()

# For link-order/record: the program's own link writes the linker's map
# beside it, through the recorder, which adds --print-map.
option(FIXEDLINE_LINK_MAP "Write the linker's map of the program to fixedline.map" OFF)
function(fixedline_link_map target)
  if(FIXEDLINE_LINK_MAP)
    find_package(Python3 COMPONENTS Interpreter REQUIRED)
    set_property(TARGET ${target} PROPERTY RULE_LAUNCH_LINK "\"${Python3_EXECUTABLE}\" \
\"${PROJECT_SOURCE_DIR}/link-order/record\" --map \"${CMAKE_CURRENT_BINARY_DIR}/${target}.map\" --")
  endif()
endfunction()
