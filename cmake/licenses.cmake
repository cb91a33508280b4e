# What a static program carries of its toolchain's libraries: each part
# with its version, its licence and the text of its terms, all read from
# the toolchain that links it. The install puts each part's terms beside
# LICENSE as they come (LICENSE.PART), so that a .tar.gz carries them; the
# .deb's copyright file, in Debian's machine-readable format, written here
# as debian-copyright, has a paragraph for each; the release set's bill of
# materials reads parts.json. A dynamic program carries only the project's.
# Included by cpack.cmake.

set(parts_dir ${PROJECT_BINARY_DIR}/licenses)
file(REMOVE_RECURSE ${parts_dir})
set(fixedline_parts "")

# The terms of each licence that the .deb names, by Debian's short name.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE project_license)
string(REGEX MATCH "Copyright \\([cC]\\) ([^\n]+)" _ "${project_license}")
set(project_copyright "${CMAKE_MATCH_1}")
string(FIND "${project_license}" "Permission" at)
string(SUBSTRING "${project_license}" ${at} -1 "terms_Expat")
set(common "On Debian systems, the full text of the licence is in /usr/share/common-licenses")

# parts-files.txt, for the test program_parts_declared: each part's name
# and a file or glob of what the link takes from it, or NOT FOUND.
set(parts_files ${PROJECT_BINARY_DIR}/parts-files.txt)
file(WRITE ${parts_files} "")

# add_part(ID NAME ... VERSION ... SPDX ... DEBIAN ... SUPPLIER ... WHAT ...
#   WHERE ... TEXTS FILE... FILES FILE... [NOTE FILE] [COPYRIGHT ...]
#   [PURL ...] [CPE ...]): a part linked into the program. SPDX and DEBIAN
# are its licence as each names it; WHERE, its files in the toolchain;
# TEXTS, its terms as they come, the first with its copyright notice unless
# COPYRIGHT names the holders; FILES, the archives and objects (or globs of
# them) that the link takes from it; NOTE, text that the .deb's paragraph
# of it carries as well; PURL and CPE, the names that vulnerability
# scanners match it by, where it has them.
function(add_part id)
  cmake_parse_arguments(PARSE_ARGV 1 part ""
    "NAME;VERSION;SPDX;DEBIAN;SUPPLIER;WHAT;WHERE;NOTE;COPYRIGHT;PURL;CPE" "TEXTS;FILES")
  foreach(text IN LISTS part_TEXTS)
    if(NOT EXISTS "${text}")
      message(NOTICE "${text} was not found: the packages of fixedline carry no licence text "
        "of ${part_NAME}, which it links")
      file(APPEND ${parts_files} "${part_NAME}\tNOT FOUND\n")
      return()
    endif()
  endforeach()
  foreach(pattern IN LISTS part_FILES)
    file(APPEND ${parts_files} "${part_NAME}\t${pattern}\n")
  endforeach()
  if(NOT part_COPYRIGHT)
    # The first notice that names a holder, not a form's "[yyyy] [name]".
    list(GET part_TEXTS 0 first)
    file(STRINGS "${first}" notices REGEX "^ *Copyright" ENCODING UTF-8)
    list(FILTER notices EXCLUDE REGEX "\\[")
    set(part_COPYRIGHT "the holders that its terms name")
    if(notices)
      list(GET notices 0 part_COPYRIGHT)
      string(REGEX REPLACE "^ *Copyright *(\\([cC]\\)|©)? *" "" part_COPYRIGHT "${part_COPYRIGHT}")
    endif()
  endif()
  set(file ${parts_dir}/LICENSE.${part_NAME})
  file(WRITE ${file} "")
  foreach(text IN LISTS part_TEXTS)
    file(READ "${text}" terms)
    file(APPEND ${file} "${terms}")
  endforeach()
  foreach(field NAME VERSION SPDX DEBIAN SUPPLIER WHAT WHERE NOTE COPYRIGHT PURL CPE)
    set(fixedline_part_${id}_${field} "${part_${field}}" PARENT_SCOPE)
  endforeach()
  set(fixedline_part_${id}_FILE "${file}" PARENT_SCOPE)
  set(fixedline_parts ${fixedline_parts} ${id} PARENT_SCOPE)
endfunction()

# LLVM's run-time libraries: Apache 2.0 with LLVM's exceptions; what was
# contributed before LLVM took that licence is also under NCSA or MIT.
set(llvm_spdx "Apache-2.0 WITH LLVM-exception OR NCSA OR MIT")
set(llvm_debian "Apache-2.0 with LLVM exception or NCSA or Expat")
# llvm_terms(FILE): LLVM's exceptions and the NCSA licence, from a
# LICENSE.TXT of LLVM; Debian keeps the Apache License in common-licenses.
function(llvm_terms file)
  file(READ "${file}" text)
  foreach(name "Apache-2.0 with LLVM exception;---- LLVM Exceptions"
      "NCSA;University of Illinois/NCSA")
    list(GET name 1 start)
    list(GET name 0 name)
    string(FIND "${text}" "${start}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${file} has no \"${start}\"")
    endif()
    string(SUBSTRING "${text}" ${at} -1 terms)
    string(FIND "${terms}" "\n=====" at)
    string(SUBSTRING "${terms}" 0 ${at} terms)
    if(name MATCHES "Apache")
      set(terms "${common}/Apache-2.0; LLVM's exceptions to it follow.\n\n${terms}")
    endif()
    set("terms_${name}" "${terms}" PARENT_SCOPE)
  endforeach()
endfunction()

# add_debian_part(PATH LINKED NAME SPDX DEBIAN COMMON): a part that the
# link takes from a Debian package, PATH, as LINKED: its package's version
# and copyright file, which the .deb's paragraph carries, and the common
# licence that that names. Files of one copyright file make one part (GCC's
# libraries share theirs). A macro: the parts are the caller's.
macro(add_debian_part path linked name spdx debian common_name)
  set(package "")
  if(IS_ABSOLUTE "${path}" AND EXISTS "${path}" AND DPKG_QUERY)
    file(REAL_PATH "${path}" real_path)
    execute_process(COMMAND ${DPKG_QUERY} -S "${real_path}" OUTPUT_VARIABLE package
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REGEX REPLACE ":.*" "" package "${package}")
  endif()
  if(NOT package)
    message(NOTICE "No Debian package was found for ${name}: the packages of fixedline "
      "carry no licence text of it, which it links")
    file(APPEND ${parts_files} "${name}\tNOT FOUND\n")
  else()
    file(REAL_PATH /usr/share/doc/${package}/copyright terms)
    string(MAKE_C_IDENTIFIER "${terms}" terms_id)
    string(REGEX REPLACE "^/" "" where "${real_path}")
    if(DEFINED part_of_${terms_id})
      set(id ${part_of_${terms_id}})
      string(APPEND fixedline_part_${id}_WHERE " ${where}")
      if(fixedline_part_${id}_WHAT MATCHES "^(.*), as Debian's ${package} ([^ ]+ )?ships it$")
        string(REGEX REPLACE ", as Debian's ([^,]*)$" ", ${name}, as Debian's \\1"
          fixedline_part_${id}_WHAT "${fixedline_part_${id}_WHAT}")
      else()
        string(APPEND fixedline_part_${id}_WHAT ", and ${name}, as Debian's ${package} ships it")
      endif()
      file(APPEND ${parts_files} "${fixedline_part_${id}_NAME}\t${linked}\n")
    else()
      execute_process(COMMAND ${DPKG_QUERY} -W -f=\${Version} ${package}
        OUTPUT_VARIABLE version ERROR_QUIET)
      execute_process(COMMAND ${DPKG_QUERY} -W -f=\${Architecture} ${package}
        OUTPUT_VARIABLE package_arch ERROR_QUIET)
      string(MAKE_C_IDENTIFIER ${package} id)
      # purl's version is percent-encoded; NVD names the upstream release.
      string(REPLACE "+" "%2B" purl_version "${version}")
      string(REPLACE ":" "%3A" purl_version "${purl_version}")
      string(REGEX REPLACE "^([0-9]+:)?([^-]+).*$" "\\2" upstream "${version}")
      set(cpe "")
      if(package MATCHES "^libc6")
        set(cpe "cpe:2.3:a:gnu:glibc:${upstream}:*:*:*:*:*:*:*")
      elseif(package MATCHES "^lib(stdc\\+\\+|gcc)")
        set(cpe "cpe:2.3:a:gnu:gcc:${upstream}:*:*:*:*:*:*:*")
      elseif(package MATCHES "^libc\\+\\+")
        set(cpe "cpe:2.3:a:llvm:llvm:${upstream}:*:*:*:*:*:*:*")
      endif()
      add_part(${id} NAME ${package} VERSION "${version}" SPDX "${spdx}" DEBIAN "${debian}"
        SUPPLIER "Organization: Debian" WHAT "${name}, as Debian's ${package} ${version} ships it"
        WHERE "${where}" NOTE ${terms} TEXTS ${terms} /usr/share/common-licenses/${common_name}
        COPYRIGHT "the holders that the copyright file of ${package}, in the Comment, names"
        FILES "${linked}" PURL "pkg:deb/debian/${package}@${purl_version}?arch=${package_arch}"
        CPE "${cpe}")
      if(fixedline_part_${id}_FILE)
        set(part_of_${terms_id} ${id})
        string(REPLACE " or " ";" names "${debian}")
        foreach(licence IN LISTS names)
          if(NOT DEFINED "terms_${licence}")
            set("terms_${licence}" "The copyright file of ${package}, in the Comment of its \
paragraph, gives the terms in full. ${common}/${common_name}.")
          endif()
        endforeach()
      endif()
    endif()
  endif()
endmacro()
find_program(DPKG_QUERY dpkg-query)
set(llvm "${llvm_spdx};${llvm_debian};Apache-2.0")
set(gcc "GPL-3.0-or-later WITH GCC-exception-3.1;GPL-3+ with GCC-exception-3.1 exception;GPL-3")

if(FIXEDLINE_STATIC AND FIXEDLINE_ZIG_TARGET)
  # Zig builds musl, LLVM's libc++, libc++abi and libunwind, and its own
  # run-time library (compiler_rt, and its own of some C functions), from
  # the sources in its lib folder, for the target.
  execute_process(COMMAND "${ZIG}" version OUTPUT_VARIABLE zig_version
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND "${ZIG}" env OUTPUT_VARIABLE zig_env
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  string(REGEX MATCH "lib_dir\"?[ =:]+\"([^\"]+)\"" _ "${zig_env}")
  get_filename_component(zig_lib "${CMAKE_MATCH_1}" ABSOLUTE BASE_DIR ${PROJECT_BINARY_DIR})
  # What it builds for a target is in its cache, a folder each.
  string(REGEX MATCH "global_cache_dir\"?[ =:]+\"([^\"]+)\"" _ "${zig_env}")
  get_filename_component(zig_cache "${CMAKE_MATCH_1}" ABSOLUTE BASE_DIR ${PROJECT_BINARY_DIR})
  set(built "${zig_cache}/o/*")
  set(fixedline_toolchain Zig ${zig_version} "Organization: Zig Software Foundation")
  set(shipped "as Zig ${zig_version} ships it")

  # A version not found where Zig 0.17 keeps it is NOASSERTION, SPDX's
  # word for one that nobody can say.
  set(musl_version NOASSERTION)
  if(EXISTS ${zig_lib}/libc/musl/src/internal/version.h)
    file(STRINGS ${zig_lib}/libc/musl/src/internal/version.h musl_version REGEX "define VERSION ")
    string(REGEX REPLACE ".*\"(.*)\".*" "\\1" musl_version "${musl_version}")
  endif()
  # musl asks that its COPYRIGHT go with every copy, as it stands.
  set(musl_names "")
  if(NOT musl_version STREQUAL "NOASSERTION")
    set(musl_names PURL "pkg:generic/musl@${musl_version}"
      CPE "cpe:2.3:a:musl-libc:musl:${musl_version}:*:*:*:*:*:*:*")
  endif()
  add_part(musl NAME musl VERSION "${musl_version}" SPDX MIT DEBIAN Expat ${musl_names}
    SUPPLIER "Organization: musl libc" WHAT "the C library, ${shipped}"
    WHERE "lib/libc/musl/*" TEXTS ${zig_lib}/libc/musl/COPYRIGHT
    NOTE ${zig_lib}/libc/musl/COPYRIGHT
    FILES ${built}/libc.a ${built}/crt1.o ${built}/rcrt1.o ${built}/Scrt1.o ${built}/crti.o
      ${built}/crtn.o)

  # libc++'s version, 220108 for 22.1.8, is the LLVM release's, which
  # libc++abi and libunwind come with.
  set(llvm_version NOASSERTION)
  if(EXISTS ${zig_lib}/libcxx/include/__config)
    file(STRINGS ${zig_lib}/libcxx/include/__config libcpp_version
      REGEX "define _LIBCPP_VERSION [0-9]+")
    string(REGEX REPLACE ".* ([0-9]+)$" "\\1" libcpp_version "${libcpp_version}")
    math(EXPR major "${libcpp_version} / 10000")
    math(EXPR minor "${libcpp_version} / 100 % 100")
    math(EXPR patch "${libcpp_version} % 100")
    set(llvm_version ${major}.${minor}.${patch})
  endif()
  set(llvm_names "")
  if(NOT llvm_version STREQUAL "NOASSERTION")
    set(llvm_names PURL "pkg:github/llvm/llvm-project@llvmorg-${llvm_version}"
      CPE "cpe:2.3:a:llvm:llvm:${llvm_version}:*:*:*:*:*:*:*")
  endif()
  foreach(part "libcxx;libc++;C++ standard library" "libcxxabi;libc++abi;C++ ABI library"
      "libunwind;libunwind;unwinder")
    list(POP_FRONT part id name what)
    add_part(${id} NAME ${name} VERSION ${llvm_version} SPDX "${llvm_spdx}"
      DEBIAN "${llvm_debian}" SUPPLIER "Organization: LLVM Project"
      WHAT "LLVM's ${what}, ${shipped}" WHERE "lib/${id}/*" TEXTS ${zig_lib}/${id}/LICENSE.TXT
      FILES ${built}/${name}.a ${llvm_names})
  endforeach()
  if(fixedline_part_libcxx_FILE)
    llvm_terms(${zig_lib}/libcxx/LICENSE.TXT)
  endif()

  # zig.cmake's object of Debian's armel libgcc, for ARMv5's atomic operations.
  if(fixedline_armel_atomics)
    add_debian_part("${fixedline_armel_libgcc}" "${fixedline_armel_atomics}" linux-atomic.o
      ${gcc})
  endif()

  add_part(zig NAME zig VERSION ${zig_version} SPDX MIT DEBIAN Expat
    PURL "pkg:github/ziglang/zig@${zig_version}"
    SUPPLIER "Organization: Zig Software Foundation"
    WHAT "Zig's run-time library and its own of some C functions"
    WHERE "lib/compiler_rt/* lib/c/*" TEXTS ${zig_lib}/../LICENSE
    FILES ${built}/libcompiler_rt.a ${built}/libzigc.a ${built}/libubsan_rt.a)
elseif(FIXEDLINE_STATIC)
  # The system's libraries: each archive and start file that the link
  # takes, from its Debian package. fixedline_libcxx is link-order.cmake's.
  set(glibc "LGPL-2.1-or-later;LGPL-2.1+;LGPL-2.1")
  set(archives libc.a "${glibc}" crt1.o "${glibc}" crti.o "${glibc}" crtn.o "${glibc}")
  if(fixedline_libcxx)
    list(APPEND archives libc++.a "${llvm}" libc++abi.a "${llvm}")
  else()
    list(APPEND archives libstdc++.a "${gcc}")
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${fixedline_flags} -print-libgcc-file-name
    OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  get_filename_component(runtime "${runtime}" NAME)
  if(runtime MATCHES "^libgcc")
    list(APPEND archives libgcc.a "${gcc}" libgcc_eh.a "${gcc}" crtbegin.o "${gcc}"
      crtend.o "${gcc}")
  elseif(runtime)
    list(APPEND archives ${runtime} "${llvm}")
  endif()
  list(LENGTH archives length)
  math(EXPR last "${length} - 4")
  foreach(at RANGE 0 ${last} 4)
    list(SUBLIST archives ${at} 4 row)
    list(POP_FRONT row archive spdx debian common_name)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${fixedline_flags} -print-file-name=${archive}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    add_debian_part("${path}" "${path}" ${archive} "${spdx}" "${debian}" ${common_name})
  endforeach()
endif()

foreach(id IN LISTS fixedline_parts)
  install(FILES ${fixedline_part_${id}_FILE} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endforeach()

# debian-copyright: a paragraph for the project's files, one for the
# program, which names every licence that it carries and each part in it
# (Files patterns match the package's own files, as Debian's tools read
# them: the last paragraph that matches a file is its), and one with the
# terms of each licence that they name.
# folded(TEXT VAR): TEXT as the lines after a field's first, Debian's way.
function(folded text var)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n\n+" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${var} " ${text}" PARENT_SCOPE)
endfunction()
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}\n")
if(FIXEDLINE_HOMEPAGE)
  string(APPEND copyright "Source: ${FIXEDLINE_HOMEPAGE}\n")
endif()
string(APPEND copyright "\nFiles: *\nCopyright: ${project_copyright}\nLicense: Expat\n")
set(licenses Expat)
if(fixedline_parts)
  # One licence expression for the program: each part's, ", and" between
  # them, as the format gives "and" over "or" unless a comma parts them.
  set(holders "${project_copyright}")
  set(expression Expat)
  set(comment "usr/bin/fixedline is linked statically: beside its own code, under \
Expat, it carries these parts, as the toolchain that built it ships them.")
  foreach(id IN LISTS fixedline_parts)
    string(APPEND holders "\n ${fixedline_part_${id}_COPYRIGHT}")
    list(APPEND expression "${fixedline_part_${id}_DEBIAN}")
    string(APPEND comment "\n\n${fixedline_part_${id}_NAME} ${fixedline_part_${id}_VERSION}, \
${fixedline_part_${id}_WHAT} (${fixedline_part_${id}_WHERE}): \
${fixedline_part_${id}_DEBIAN}.")
    if(fixedline_part_${id}_NOTE)
      file(READ "${fixedline_part_${id}_NOTE}" note)
      string(APPEND comment " Its own notice follows.\n\n${note}")
    endif()
    string(REPLACE " or " ";" names "${fixedline_part_${id}_DEBIAN}")
    list(APPEND licenses ${names})
  endforeach()
  list(REMOVE_DUPLICATES expression)
  list(JOIN expression ", and " expression)
  folded("${comment}" comment)
  string(APPEND copyright "\nFiles: usr/bin/fixedline
Copyright: ${holders}
License: ${expression}
Comment:\n${comment}\n")
endif()
list(REMOVE_DUPLICATES licenses)
foreach(name IN LISTS licenses)
  if(NOT DEFINED "terms_${name}")
    message(FATAL_ERROR "cmake/licenses.cmake has no terms of ${name}")
  endif()
  folded("${terms_${name}}" terms)
  string(APPEND copyright "\nLicense: ${name}\n${terms}\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/debian-copyright "${copyright}")

# parts.json, for the bill of materials: the toolchain and the parts.
function(json_string value var)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  set(${var} "\"${value}\"" PARENT_SCOPE)
endfunction()
set(json "{\"parts\": []}")
if(fixedline_toolchain)
  list(POP_FRONT fixedline_toolchain name version supplier)
  set(toolchain "{}")
  foreach(field name version supplier)
    json_string("${${field}}" value)
    string(JSON toolchain SET "${toolchain}" ${field} "${value}")
  endforeach()
  string(JSON json SET "${json}" toolchain "${toolchain}")
endif()
set(at 0)
foreach(id IN LISTS fixedline_parts)
  set(part "{}")
  foreach(field NAME VERSION SPDX SUPPLIER WHAT WHERE COPYRIGHT PURL CPE)
    string(TOLOWER ${field} key)
    json_string("${fixedline_part_${id}_${field}}" value)
    string(JSON part SET "${part}" ${key} "${value}")
  endforeach()
  string(JSON json SET "${json}" parts ${at} "${part}")
  math(EXPR at "${at} + 1")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/parts.json "${json}\n")
