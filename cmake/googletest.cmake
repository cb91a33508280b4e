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

set(source ${FIXEDLINE_GOOGLETEST_SOURCE}/googletest)
if(NOT EXISTS "${source}/src/gtest-all.cc")
  set(googletest_unusable "${why}, and there is no GoogleTest source in \
${FIXEDLINE_GOOGLETEST_SOURCE}, so the tests cannot be built: install GoogleTest \
(on Debian, the package libgtest-dev, for a cross build libgtest-dev:ARCH) or its \
source (the package googletest), or name a source folder with \
-DFIXEDLINE_GOOGLETEST_SOURCE=DIR, and configure again; or configure with \
-DBUILD_TESTING=OFF to build the program alone.")
  return()
endif()

message(STATUS "${why}: building GoogleTest from ${FIXEDLINE_GOOGLETEST_SOURCE}")
# Its two sources as a library of this build, not GoogleTest's own project:
# that one also enables C, whose compiler need not match the C++ build's
# flags (-m32, -stdlib=libc++), and installs itself with the program.
find_package(Threads REQUIRED)
add_library(googletest_main STATIC EXCLUDE_FROM_ALL
  ${source}/src/gtest-all.cc ${source}/src/gtest_main.cc)
target_include_directories(googletest_main SYSTEM PUBLIC ${source}/include)
target_include_directories(googletest_main PRIVATE ${source})
target_compile_features(googletest_main PUBLIC cxx_std_14)
target_link_libraries(googletest_main PUBLIC Threads::Threads)
set(googletest_main googletest_main)
