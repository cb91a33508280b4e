# Cross build for 64-bit Arm Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu). The tests run the programs under qemu-user
# (qemu-user-static), which finds the dynamic loader and libraries in the
# cross compiler's sysroot.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triplet aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(sysroot /usr/${triplet})

find_program(qemu NAMES qemu-aarch64-static qemu-aarch64)
if(NOT qemu)
  message(FATAL_ERROR "qemu-aarch64-static was not found: install qemu-user-static")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L ${sysroot})

# Tools from the build machine; libraries, headers and packages (GoogleTest
# from libgtest-dev:arm64) for the target only, from the sysroot or from
# Debian's multiarch folders.
set(CMAKE_FIND_ROOT_PATH ${sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
