# The processor that the program is built for, which the ELF check and the
# packages' names follow: the system's, but for the 32-bit x86 build that
# an x86-64 compiler makes with -m32 (Debian's i386; a toolchain file may
# name the Debian architecture in fixedline_debian_arch too).
set(fixedline_processor ${CMAKE_SYSTEM_PROCESSOR})
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(fixedline_processor i686)
  set(fixedline_debian_arch i386)
endif()

# The flags that compile and link the program in this configuration, as a
# list: for what must ask the compiler as the build does (its start files)
# or know what the flags ask for (a sanitizer).
set(fixedline_flags "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
if(CMAKE_BUILD_TYPE)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  string(APPEND fixedline_flags " ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
endif()
separate_arguments(fixedline_flags UNIX_COMMAND "${fixedline_flags}")
