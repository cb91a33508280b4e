# ZIG: the zig program, unless set already: zig on the PATH, else the one
# that the ziglang package (Zig's own upload to PyPI) carries for the
# python3 on the PATH. Zig's toolchain file includes this file, and the
# benchmark runs it as cmake -P cmake/find-zig.cmake, which prints the
# program or fails with the message below.
if(NOT ZIG)
  find_program(ZIG zig)
endif()
if(NOT ZIG)
  execute_process(COMMAND python3 -c
      "import os, ziglang; print(os.path.join(os.path.dirname(ziglang.__file__), 'zig'))"
    OUTPUT_VARIABLE zig_in_python OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(zig_in_python AND EXISTS "${zig_in_python}")
    set(ZIG "${zig_in_python}" CACHE FILEPATH "Zig" FORCE)
  else()
    message(FATAL_ERROR "zig was not found: install it (pip install -r requirements/zig.txt, or Zig's own "
      "release on the PATH), or name it with -DZIG=")
  endif()
endif()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${ZIG}")
endif()
