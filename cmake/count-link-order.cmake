# Run after the static program is linked: how many of the link order's
# entries the program holds. lld passes over an entry that the libraries
# lack without a word (--no-warn-symbol-ordering, since an order merged from
# several releases always names some), and so does a Zig build's linker
# for a layout script's entry, so a stale order would go unnoticed.
#   cmake -DPROGRAM=FILE -DORDER=FILE -DNM=nm -DLEAST=PERCENT -P count-link-order.cmake
# An order is a list of symbols; a layout script (ORDER ending in .ld)
# names input sections, */OBJECT(SECTION), and an entry counts as placed
# when the symbol that its section is named for lies in one of the
# script's .hot output sections. Entries of sections named for no symbol
# (.text, .text.startup, merged strings) go uncounted.
execute_process(COMMAND "${NM}" --defined-only --format=sysv "${PROGRAM}"
  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed ERROR_QUIET)
string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
if(failed OR NOT symbols)
  message(STATUS "fixedline: ${PROGRAM} has no symbols for ${NM} to read, so the link order's entries go uncounted")
  return()
endif()
foreach(line IN LISTS symbols)
  if(line MATCHES "^([^ |]+) *\\|.*\\| *([^|]*)$")
    set("held_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()

get_filename_component(order_name "${ORDER}" NAME)
if(order_name MATCHES "\\.ld$")
  file(STRINGS "${ORDER}" lines REGEX "^ +\\*/[^(]+\\([^)]+\\)$")
  set(entries "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\\((.*)\\)$" "\\1" section "${line}")
    if(section MATCHES "^\\.(text\\.unlikely|text\\.startup|text|rodata|data\\.rel\\.ro\\.local|data\\.rel\\.ro|data|bss|tbss|tdata)\\.(.+)$")
      set(name "${CMAKE_MATCH_2}")
      if(NOT name MATCHES "^(str[0-9]|cst[0-9]|startup$|unlikely$)")
        list(APPEND entries "${name}")
      endif()
    endif()
  endforeach()
  set(placed_in "\\.hot$")
  set(verb places)
  set(which " that are named for a symbol in its .hot sections")
else()
  file(STRINGS "${ORDER}" entries REGEX "^[^#]")
  set(placed_in "")
  set(verb holds)
  set(which "")
endif()
list(LENGTH entries total)
if(total EQUAL 0)
  message(WARNING "fixedline: ${ORDER} names no symbol")
  return()
endif()
set(held 0)
foreach(entry IN LISTS entries)
  if(DEFINED "held_${entry}" AND "${held_${entry}}" MATCHES "${placed_in}")
    math(EXPR held "${held} + 1")
  endif()
endforeach()
math(EXPR share "100 * ${held} / ${total}")
set(report "fixedline ${verb} ${held} of the ${total} entries of link-order/${order_name}${which} (${share}%)")
if(share LESS LEAST)  # LEAST 0: counted only
  message(WARNING "${report}, below the ${LEAST}% that a current order holds: "
    "the C or C++ library or Zig has changed since, and start-up faults in more pages. "
    "Record the order again (HACKING.md, \"Link orders\").")
else()
  message(STATUS "${report}")
endif()
