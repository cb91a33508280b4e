# Each recorded link script names the Zig that it was recorded against,
# and that must be the one that requirements/zig.txt pins: libc++'s
# section names carry Zig's version, so a script of another Zig links but
# gains nothing.
#   cmake -DSOURCE_DIR=... -P link-scripts-pinned.cmake
file(STRINGS "${SOURCE_DIR}/requirements/zig.txt" pin REGEX "^ziglang==")
if(NOT pin MATCHES "^ziglang==([0-9]+\\.[0-9]+\\.[0-9]+)( \\\\)?$")
  message(FATAL_ERROR "requirements/zig.txt pins no one ziglang==VERSION")
endif()
set(pinned ${CMAKE_MATCH_1})
file(GLOB scripts "${SOURCE_DIR}/link-order/*-linux-*.ld")
if(NOT scripts)
  message(FATAL_ERROR "link-order/ holds no recorded link script")
endif()
set(stale "")
foreach(script IN LISTS scripts)
  file(STRINGS "${script}" recorded LIMIT_COUNT 1)
  if(NOT recorded STREQUAL "/* Recorded against Zig ${pinned} by link-order/record. */")
    get_filename_component(name "${script}" NAME)
    list(APPEND stale "link-order/${name}")
  endif()
endforeach()
if(stale)
  list(JOIN stale ", " stale)
  message(FATAL_ERROR "not recorded against Zig ${pinned}, which requirements/zig.txt pins: "
    "${stale}; record them again with link-order/record (HACKING.md, \"Link orders\")")
endif()
message(STATUS "every link script recorded against Zig ${pinned}, the pinned one")
