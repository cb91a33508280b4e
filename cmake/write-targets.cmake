# What follows from the rows of cmake/targets.cmake, written from them:
# cmake/musl-presets.json, the musl-ARCH presets that CMakePresets.json
# includes (configure, build, test, package and workflow, on the hidden
# presets of cmake/base-presets.json), and INSTALL.md's
# table of release files. With CHECK it writes nothing, and fails naming
# each file that differs from what it would write, as the test
# targets_written runs it.
#   cmake [-DCHECK=ON] -P cmake/write-targets.cmake
cmake_minimum_required(VERSION 3.20)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)

foreach(preset IN LISTS fixedline_targets)
  foreach(column IN LISTS fixedline_target_columns)
    if("${fixedline_target_${preset}_${column}}" MATCHES "[\"\\\\|]")
      message(FATAL_ERROR "cmake/targets.cmake: ${preset}'s ${column} holds a quote, backslash "
        "or bar, which JSON and Markdown would read otherwise")
    endif()
  endforeach()
endforeach()

# The presets, one block of each kind for each row, in the rows' order.
set(kinds configure build test package workflow)
foreach(kind IN LISTS kinds)
  set(${kind} "")
endforeach()
foreach(preset IN LISTS fixedline_targets)
  set(zig_target ${fixedline_target_${preset}_zig_target})
  set(debian_arch ${fixedline_target_${preset}_debian_arch})
  list(APPEND configure "    {
      \"name\": \"${preset}\",
      \"inherits\": \"zig\",
      \"displayName\": \"static with musl, for ${debian_arch} (${zig_target}, Zig's toolchain)\",
      \"cacheVariables\": {
        \"FIXEDLINE_ZIG_TARGET\": \"${zig_target}\"
      }
    }")
  list(APPEND build "    {
      \"name\": \"${preset}\",
      \"configurePreset\": \"${preset}\"
    }")
  list(APPEND test "    {
      \"name\": \"${preset}\",
      \"inherits\": \"base\",
      \"configurePreset\": \"${preset}\"
    }")
  list(APPEND package "    {
      \"name\": \"${preset}\",
      \"configurePreset\": \"${preset}\",
      \"generators\": [
        \"TGZ\",
        \"DEB\"
      ]
    }")
  set(steps "")
  foreach(step configure build test package)
    list(APPEND steps "        {
          \"type\": \"${step}\",
          \"name\": \"${preset}\"
        }")
  endforeach()
  list(JOIN steps ",\n" steps)
  list(APPEND workflow "    {
      \"name\": \"${preset}\",
      \"steps\": [
${steps}
      ]
    }")
endforeach()
set(presets "{
  \"version\": 6,
  \"include\": [
    \"base-presets.json\"
  ]")
foreach(kind IN LISTS kinds)
  list(JOIN ${kind} ",\n" blocks)
  string(APPEND presets ",\n  \"${kind}Presets\": [\n${blocks}\n  ]")
endforeach()
string(APPEND presets "\n}\n")

# INSTALL.md's table of release files: the machine, then each package's name.
set(table "| machine (`uname -m`) | Debian | `.deb` | `.rpm` | pacman | `.tar.gz` |
| --- | --- | --- | --- | --- | --- |
")
foreach(preset IN LISTS fixedline_targets)
  foreach(column uname_machine debian_arch rpm_arch pacman_arch zig_target)
    set(${column} ${fixedline_target_${preset}_${column}})
  endforeach()
  set(pacman "none")
  if(NOT pacman_arch STREQUAL "none")
    set(pacman "`fixedline-static-VERSION-1-${pacman_arch}.pkg.tar.zst`")
  endif()
  string(APPEND table "| `${uname_machine}` | `${debian_arch}` | "
    "`fixedline-static_VERSION-1_${debian_arch}.deb` | "
    "`fixedline-static-VERSION-1.${rpm_arch}.rpm` | ${pacman} | "
    "`fixedline-VERSION-${zig_target}.tar.gz` |\n")
endforeach()
file(READ ${source_dir}/INSTALL.md install)
string(FIND "${install}" "| machine (`uname -m`) |" start)
if(start LESS 0)
  message(FATAL_ERROR "INSTALL.md has no table that starts '| machine (`uname -m`) |'")
endif()
string(SUBSTRING "${install}" 0 ${start} before)
string(SUBSTRING "${install}" ${start} -1 rest)
# The table ends at its first line that is no row.
string(REGEX REPLACE "^(\\|[^\n]*\n)+" "" after "${rest}")
set(install "${before}${table}${after}")

set(differ "")
foreach(file_text "cmake/musl-presets.json=presets" "INSTALL.md=install")
  string(REGEX MATCH "^([^=]+)=(.+)$" _ "${file_text}")
  set(file ${CMAKE_MATCH_1})
  set(text "${${CMAKE_MATCH_2}}")
  set(now "")
  if(EXISTS ${source_dir}/${file})
    file(READ ${source_dir}/${file} now)
  endif()
  if(NOT now STREQUAL text)
    list(APPEND differ ${file})
    if(NOT CHECK)
      file(WRITE ${source_dir}/${file} "${text}")
      message(STATUS "${file}: written from cmake/targets.cmake")
    endif()
  endif()
endforeach()
list(JOIN differ " and " differ)
if(CHECK AND differ)
  message(FATAL_ERROR "${differ} differ from what cmake/targets.cmake gives: write them with "
    "cmake -P cmake/write-targets.cmake")
elseif(NOT differ)
  message(STATUS "cmake/musl-presets.json and INSTALL.md: as cmake/targets.cmake gives them")
endif()
