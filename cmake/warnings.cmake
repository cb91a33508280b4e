# Warnings, never errors: a newer compiler must not break a user's build.
# CI makes them errors through CXXFLAGS and LDFLAGS (see HACKING.md).
add_library(fixedline_warnings INTERFACE)
target_compile_options(fixedline_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion -Wshadow>)
