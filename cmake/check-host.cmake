# What this machine lacks to build, test and package the rows of
# cmake/targets.cmake (those that PRESETS names, or all): one line on
# standard output for each lack, naming the row and what to do, and a
# failure if there is one. It checks the row's link script, qemu's program
# and its model, and what dpkg and lintian know of its Debian
# architecture; configuring a preset then checks that the model runs the
# baseline (cmake/emulator.cmake). packaging/release runs it before it
# builds.
#   cmake [-DPRESETS=PRESET;...] -P cmake/check-host.cmake
cmake_minimum_required(VERSION 3.20)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
if(NOT DEFINED PRESETS)
  set(PRESETS ${fixedline_targets})
endif()

find_program(dpkg_architecture dpkg-architecture)
if(dpkg_architecture)
  execute_process(COMMAND ${dpkg_architecture} -L OUTPUT_VARIABLE dpkg_known)
  string(REPLACE "\n" ";" dpkg_known "${dpkg_known}")
endif()
# lintian knows an architecture by its host variables (else it warns
# unknown-architecture) and by file(1)'s words for its programs (else
# binary-from-other-architecture, an error).
set(lintian_data /usr/share/lintian/data)
find_program(lintian lintian)
if(lintian)
  file(READ ${lintian_data}/architectures/host.json lintian_hosts)
  file(STRINGS ${lintian_data}/binaries/arch-regex lintian_magic REGEX "^[a-z0-9]+ +~~")
  list(TRANSFORM lintian_magic REPLACE " .*" "")
endif()

set(lacks "")
# lack(TEXT...): one line of the report, its parts joined.
macro(lack)
  string(CONCAT line ${ARGN})
  list(APPEND lacks "${line}")
endmacro()
foreach(preset IN LISTS PRESETS)
  list(FIND fixedline_targets "${preset}" row)
  if(row LESS 0)
    lack("${preset}: no row of cmake/targets.cmake")
    continue()
  endif()
  foreach(column IN LISTS fixedline_target_columns)
    set(${column} "${fixedline_target_${preset}_${column}}")
  endforeach()

  if(NOT link_script STREQUAL "none" AND NOT EXISTS ${source_dir}/link-order/${link_script})
    lack("${preset}: no link script link-order/${link_script}: record one "
      "(HACKING.md, \"Link orders\"), or name another, or none")
  endif()

  fixedline_qemu_name(qemu_name ${processor})
  find_program(qemu_${preset} NAMES qemu-${qemu_name}-static qemu-${qemu_name} NO_CACHE)
  string(REGEX REPLACE ",.*" "" model "${qemu_cpu}")
  if(NOT qemu_${preset})
    lack("${preset}: no qemu-${qemu_name}-static to run its tests: install "
      "qemu-user-static")
  else()
    execute_process(COMMAND ${qemu_${preset}} -cpu help OUTPUT_VARIABLE models ERROR_QUIET)
    string(REGEX REPLACE "([][+.*?^$()|\\])" "\\\\\\1" pattern "${model}")
    if(NOT models MATCHES "(^|[^A-Za-z0-9_.+-])${pattern}([^A-Za-z0-9_.+-]|$)")
      lack("${preset}: ${qemu_${preset}} has no model ${model} (qemu_cpu): "
        "name one that it lists with -cpu help and that runs ${baseline}")
    endif()
  endif()

  if(NOT dpkg_architecture)
    lack("${preset}: no dpkg-architecture to name its .deb: install dpkg-dev")
  elseif(NOT debian_arch IN_LIST dpkg_known)
    lack("${preset}: dpkg knows no architecture ${debian_arch} "
      "(dpkg-architecture -L): its .deb cannot be made")
  endif()
  if(lintian)
    string(JSON hosted ERROR_VARIABLE unknown GET "${lintian_hosts}" host_variables ${debian_arch})
    if(unknown)
      lack("${preset}: lintian knows no architecture ${debian_arch} "
        "(${lintian_data}/architectures/host.json): its .deb fails lintian")
    elseif(NOT debian_arch IN_LIST lintian_magic)
      lack("${preset}: lintian knows no programs of ${debian_arch} "
        "(${lintian_data}/binaries/arch-regex): its .deb fails lintian")
    endif()
  endif()
endforeach()
list(JOIN PRESETS " " presets)
if(lacks)
  # On standard output as they stand, one a line; CMake formats the failure.
  foreach(line IN LISTS lacks)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${line}")
  endforeach()
  message(FATAL_ERROR "this machine lacks what is above")
endif()
message(STATUS "this machine has what ${presets} need")
