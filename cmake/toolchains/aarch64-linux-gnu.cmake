# Cross build for 64-bit Arm Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu). The tests run the programs under qemu-user
# (qemu-user-static).
# The presets arm64 and arm64-dynamic use it (BUILDING.md); by hand:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triplet aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(sysroot /usr/${triplet})

find_program(qemu NAMES qemu-aarch64-static qemu-aarch64)
if(NOT qemu)
  message(FATAL_ERROR "qemu-aarch64-static was not found: install qemu-user-static")
endif()
# qemu needs the target's dynamic loader and libraries: Debian's own arm64
# ones where they are installed (libc6:arm64), else the cross sysroot's.
# Never a mix: the system's library cache lists Debian's, and with the
# sysroot's loader they hang the tests.
if(EXISTS /lib/ld-linux-aarch64.so.1)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu})
  if(NOT EXISTS /usr/lib/${triplet}/libstdc++.so.6)
    message(WARNING "libc6:arm64 is installed but libstdc++6:arm64 is not, "
      "so the tests cannot run: install libstdc++6:arm64")
  endif()
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L ${sysroot})
endif()

# Programs from the build machine; libraries and packages from the sysroot,
# then from the system's arm64 multiarch folders (GoogleTest from
# libgtest-dev:arm64).
set(CMAKE_FIND_ROOT_PATH ${sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
