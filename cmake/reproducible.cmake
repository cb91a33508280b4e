# Reproducible: no build or source path ends up in the program, so two
# builds of one commit in different folders give the same bytes.
add_library(fixedline_reproducible INTERFACE)
target_compile_options(fixedline_reproducible INTERFACE
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
