# Run after the static program is linked: how many of the link order's
# entries the program holds. lld passes over an entry that the libraries
# lack without a word (--no-warn-symbol-ordering, since an order merged from
# several releases always names some), so a stale order would go unnoticed.
#   cmake -DPROGRAM=FILE -DORDER=FILE -DNM=nm -DLEAST=PERCENT -P count-link-order.cmake
execute_process(COMMAND "${NM}" --defined-only "${PROGRAM}"
  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed ERROR_QUIET)
string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
if(failed OR NOT symbols)
  message(STATUS "fixedline: ${PROGRAM} has no symbols for ${NM} to read, so the link order's entries go uncounted")
  return()
endif()
foreach(line IN LISTS symbols)
  string(REGEX REPLACE "^.* " "" name "${line}")
  set("held_${name}" 1)
endforeach()

file(STRINGS "${ORDER}" entries REGEX "^[^#]")
list(LENGTH entries total)
if(total EQUAL 0)
  message(WARNING "fixedline: ${ORDER} names no symbol")
  return()
endif()
set(held 0)
foreach(entry IN LISTS entries)
  if(DEFINED "held_${entry}")
    math(EXPR held "${held} + 1")
  endif()
endforeach()
math(EXPR share "100 * ${held} / ${total}")
get_filename_component(order_name "${ORDER}" NAME)
set(report "fixedline holds ${held} of the ${total} entries of link-order/${order_name} (${share}%)")
if(share LESS LEAST)
  message(WARNING "${report}, below the ${LEAST}% that a current order holds: "
    "the C or C++ library has changed since, and start-up faults in more pages. "
    "Record the order again (HACKING.md, \"Link orders\").")
else()
  message(STATUS "${report}")
endif()
