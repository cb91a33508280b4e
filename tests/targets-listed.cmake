# cmake/targets.cmake is the one list of the release's architectures;
# what lists them again follows it, or this fails, naming what is behind:
# for each row, one musl-ARCH configure preset whose FIXEDLINE_ZIG_TARGET is
# of that row, with a build, test, package and workflow preset of its name;
# a row of BUILDING.md's table of oldest processors (preset, Debian
# architecture, Zig's target); a row of README.md's table of release files
# (the .deb, the .rpm and the .tar.gz); and nothing more in any of them.
#   cmake -DSOURCE_DIR=... -P targets-listed.cmake
include("${SOURCE_DIR}/cmake/targets.cmake")
file(READ "${SOURCE_DIR}/CMakePresets.json" presets)
file(STRINGS "${SOURCE_DIR}/BUILDING.md" building REGEX "^\\| `musl-[a-z0-9_]+` \\| [a-z0-9]+[ (|]")
file(STRINGS "${SOURCE_DIR}/README.md" readme REGEX "^\\| .*`fixedline-static_VERSION-1_")
set(behind "")

list(LENGTH fixedline_target_columns width)
list(LENGTH fixedline_targets cells)
math(EXPR rows "${cells} / ${width}")

# preset_named(KIND NAME OUT): whether CMakePresets.json has a KIND preset NAME.
function(preset_named kind name out)
  string(JSON count LENGTH "${presets}" ${kind}Presets)
  math(EXPR last "${count} - 1")
  foreach(at RANGE ${last})
    string(JSON found GET "${presets}" ${kind}Presets ${at} name)
    if(found STREQUAL name)
      set(${out} yes PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The musl presets, by the row that each one's target is of, as the Zig
# toolchain file finds it.
set(musl_presets "")
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
foreach(at RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${at} name)
  if(NOT name MATCHES "^musl-")
    continue()
  endif()
  string(JSON target ERROR_VARIABLE no_target GET "${presets}" configurePresets ${at} cacheVariables
    FIXEDLINE_ZIG_TARGET)
  string(REGEX MATCH "^[^-]+" key "${target}")
  if(target MATCHES "hf$")
    string(APPEND key /hf)
  endif()
  fixedline_target(key "${key}")
  if(no_target OR NOT fixedline_target_key)
    list(APPEND behind "CMakePresets.json: ${name}'s target '${target}' is of no row")
    continue()
  endif()
  list(APPEND musl_presets ${name})
  set(target_of_${fixedline_target_key} ${target})
  set(preset_of_${fixedline_target_key} ${name})
  foreach(kind build test package workflow)
    preset_named(${kind} ${name} found)
    if(NOT found)
      list(APPEND behind "CMakePresets.json: no ${kind} preset ${name}")
    endif()
  endforeach()
endforeach()

foreach(row RANGE 1 ${rows})
  math(EXPR at "(${row} - 1) * ${width}")
  list(GET fixedline_targets ${at} key)
  fixedline_target(key "${key}")
  set(arch ${fixedline_target_debian_arch})
  set(rpm_arch ${fixedline_target_rpm_arch})
  set(preset "${preset_of_${key}}")
  set(target "${target_of_${key}}")
  if(NOT preset)
    list(APPEND behind "CMakePresets.json: no musl preset for ${key} (${arch})")
    continue()
  endif()
  string(REPLACE "+" "\\+" target_pattern "${target}")
  if(NOT building MATCHES "\\| `${preset}` \\| ${arch}[ (][^|]*\\| `${target_pattern}` \\|")
    list(APPEND behind "BUILDING.md: no row for ${preset}, ${arch}, `${target}`")
  endif()
  if(NOT readme MATCHES "`fixedline-static_VERSION-1_${arch}\\.deb` \\| `fixedline-static-VERSION-1\\.${rpm_arch}\\.rpm` \\| `fixedline-VERSION-${target_pattern}\\.tar\\.gz`")
    list(APPEND behind "README.md: no row for fixedline-static_VERSION-1_${arch}.deb, "
      "fixedline-static-VERSION-1.${rpm_arch}.rpm and fixedline-VERSION-${target}.tar.gz")
  endif()
endforeach()

foreach(listing "musl_presets=CMakePresets.json's musl presets"
    "building=BUILDING.md's oldest processors" "readme=README.md's release files")
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${listing}")
  list(LENGTH ${CMAKE_MATCH_1} listed)
  if(NOT listed EQUAL rows)
    list(APPEND behind "${CMAKE_MATCH_2}: ${listed} rows for the ${rows} of cmake/targets.cmake")
  endif()
endforeach()
if(behind)
  list(JOIN behind "\n  " behind)
  message(FATAL_ERROR "what lists the architectures again is behind cmake/targets.cmake:\n  ${behind}")
endif()
message(STATUS "the ${rows} architectures of cmake/targets.cmake: each in CMakePresets.json, BUILDING.md and README.md")
