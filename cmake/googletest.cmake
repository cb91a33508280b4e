# GoogleTest for the tests, built for the target and the C++ library in
# use: the one installed (Debian's libgtest-dev, libgtest-dev:ARCH in a
# cross build) where it links with this compiler and these flags, else one
# built here from source with the same toolchain and flags (Debian's
# googletest package puts its source in /usr/src/googletest). Nothing is
# downloaded.
# Sets googletest_main to the target that the tests link, or
# googletest_unusable to say why there is none.
include(CheckCXXSourceCompiles)

set(FIXEDLINE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
  "GoogleTest's source, built where no usable GoogleTest is installed")
set(googletest_main GTest::gtest_main)
set(googletest_unusable "")

find_package(GTest QUIET)
if(GTest_FOUND)
  # A GoogleTest built for another target or C++ library fails to link with
  # a wall of undefined references: try it here instead. Asked anew each
  # time: the answer changes with GTest_DIR and the flags.
  unset(googletest_links CACHE)
  set(CMAKE_REQUIRED_LIBRARIES GTest::gtest_main)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#include <gtest/gtest.h>\nTEST(Links, Here) {}\n"
    googletest_links)
  unset(CMAKE_REQUIRED_QUIET)
  unset(CMAKE_REQUIRED_LIBRARIES)
  if(googletest_links)
    return()
  endif()
  set(installed ${GTest_DIR})
  if(NOT installed)
    set(installed ${GTEST_LIBRARY})
  endif()
  if(fixedline_libcxx)
    set(why "The GoogleTest installed (${installed}) is built for libstdc++ and does not link with libc++")
  else()
    set(why "The GoogleTest installed (${installed}) does not link with ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} and these flags")
  endif()
else()
  set(why "No GoogleTest is installed for this target")
endif()

if(NOT EXISTS "${FIXEDLINE_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt")
  set(googletest_unusable "${why}, and there is no GoogleTest source in \
${FIXEDLINE_GOOGLETEST_SOURCE}, so the tests cannot be built: install GoogleTest \
(on Debian, the package libgtest-dev, for a cross build libgtest-dev:ARCH) or its \
source (the package googletest), or name a source folder with \
-DFIXEDLINE_GOOGLETEST_SOURCE=DIR, and configure again; or configure with \
-DBUILD_TESTING=OFF to build the program alone.")
  return()
endif()

message(STATUS "${why}: building GoogleTest from ${FIXEDLINE_GOOGLETEST_SOURCE}")
# Only what the tests link, and nothing of it installed with the program.
# GoogleTest's own cmake_minimum_required leaves option() free to override
# these unless told otherwise.
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
set(gtest_force_shared_crt OFF)
add_subdirectory("${FIXEDLINE_GOOGLETEST_SOURCE}" "${CMAKE_CURRENT_BINARY_DIR}/googletest"
  EXCLUDE_FROM_ALL)
set(googletest_main gtest_main)
