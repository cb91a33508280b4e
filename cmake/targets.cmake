# The release's targets, one row each: every other list of them (the musl
# presets, INSTALL.md's release files, the packages' and the image's names)
# is written from here or read from here. A row gives, by name:
#   zig_target     the target, as Zig names it (FIXEDLINE_ZIG_TARGET)
#   processor      CMake's name of the processor, which the build's
#                  hardening, the ELF check and the .tar.gz's name follow
#   uname_machine  what uname -m says on it
#   debian_arch    Debian's architecture: the .deb's name and control file
#   rpm_arch       rpm's: the .rpm's name and header
#   pacman_arch    Arch Linux's or its port's, which the pacman package
#                  and its repository are made for, or none where neither
#                  Arch nor a port of it builds for the architecture
#   oci_platform   the container image's platform
#   baseline       the oldest processor that Debian supports there, as
#                  Zig's -mcpu names it
#   oldest         that processor, as Debian's gcc is configured for it
#   qemu_cpu       qemu's model that runs the baseline, for the tests
#   elf_machine    the machine of its programs, as readelf names it
#   byte_order     little or big, as readelf says it
#   largest_page   the largest page that its Linux kernels may use, at
#                  which no two segments of different permissions may
#                  share a page
#   link_script    the link-order/ script that it links with (recorded on
#                  x86-64 or x86, the one of its word size), or none
# HACKING.md, "Adding an architecture", says how to add one; cmake -P
# cmake/targets.cmake prints them.
# qemu's models run a little more than the baseline, as the comment above
# a row says. Each must run the baseline under Debian 12's qemu (7.2) and
# Debian 13's (10) without a word (cmake/emulator.cmake).
set(fixedline_target_columns zig_target processor uname_machine debian_arch rpm_arch pacman_arch
  oci_platform baseline oldest qemu_cpu elf_machine byte_order largest_page link_script)
set(fixedline_targets "")

# fixedline_target_row(PRESET COLUMN VALUE...): the row of the musl preset
# PRESET, each column given once.
function(fixedline_target_row preset)
  cmake_parse_arguments(PARSE_ARGV 1 row "" "${fixedline_target_columns}" "")
  foreach(column IN LISTS fixedline_target_columns)
    if(NOT DEFINED row_${column})
      message(FATAL_ERROR "cmake/targets.cmake: ${preset} gives no ${column}")
    endif()
    set(fixedline_target_${preset}_${column} "${row_${column}}" PARENT_SCOPE)
  endforeach()
  if(row_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "cmake/targets.cmake: ${preset} gives what is no column: "
      "${row_UNPARSED_ARGUMENTS}")
  endif()
  set(fixedline_targets ${fixedline_targets} ${preset} PARENT_SCOPE)
endfunction()

# qemu64 has SSE3, CMPXCHG16B and LAHF too.
fixedline_target_row(musl-x86_64
  zig_target x86_64-linux-musl processor x86_64 uname_machine x86_64
  debian_arch amd64 rpm_arch x86_64 pacman_arch x86_64 oci_platform linux/amd64
  baseline x86_64 oldest "x86-64 (`-march=x86-64`)" qemu_cpu qemu64
  elf_machine "X86-64" byte_order little largest_page 4096 link_script x86_64-linux-musl.ld)
# cortex-a53 has CRC32 and crypto too.
fixedline_target_row(musl-aarch64
  zig_target aarch64-linux-musl processor aarch64 uname_machine aarch64
  debian_arch arm64 rpm_arch aarch64 pacman_arch aarch64 oci_platform linux/arm64
  baseline generic oldest "ARMv8.0-A (`-march=armv8-a`)" qemu_cpu cortex-a53
  elf_machine "AArch64" byte_order little largest_page 65536 link_script x86_64-linux-musl.ld)
# cortex-r5f is ARMv7-R with VFPv3-D16 and no NEON, as the baseline is,
# with hardware divide: qemu 10 refuses cortex-a8 with NEON off and its 32
# double registers on, and qemu 7.2 cannot turn them off.
fixedline_target_row(musl-arm
  zig_target arm-linux-musleabihf processor arm uname_machine armv7l
  debian_arch armhf rpm_arch armv7hl pacman_arch armv7h oci_platform linux/arm/v7
  baseline generic+v7a+vfp3d16-neon-d32
  oldest "ARMv7-A, VFPv3-D16, Thumb-2, no NEON (`-march=armv7-a+fp -mfloat-abi=hard -mthumb`)"
  qemu_cpu cortex-r5f
  elf_machine "ARM" byte_order little largest_page 4096 link_script x86-linux-musl.ld)
# arm926 is ARMv5TEJ.
fixedline_target_row(musl-armel
  zig_target arm-linux-musleabi processor arm uname_machine armv5tel
  debian_arch armel rpm_arch armv5tel pacman_arch none oci_platform linux/arm/v5
  baseline generic+v5te oldest "ARMv5TE, soft float (`-march=armv5te -mfloat-abi=soft`)"
  qemu_cpu arm926
  elf_machine "ARM" byte_order little largest_page 4096 link_script x86-linux-musl.ld)
# pentium2 has MMX too.
fixedline_target_row(musl-x86
  zig_target x86-linux-musl processor i686 uname_machine i686
  debian_arch i386 rpm_arch i686 pacman_arch i686 oci_platform linux/386
  baseline i686 oldest "i686, no MMX or SSE (`-march=i686`)" qemu_cpu pentium2
  elf_machine "Intel 80386" byte_order little largest_page 4096 link_script x86-linux-musl.ld)
fixedline_target_row(musl-powerpc64le
  zig_target powerpc64le-linux-musl processor ppc64le uname_machine ppc64le
  debian_arch ppc64el rpm_arch ppc64le pacman_arch none oci_platform linux/ppc64le
  baseline pwr8 oldest "POWER8 (`_ARCH_PWR8`)" qemu_cpu power8
  elf_machine "PowerPC64" byte_order little largest_page 65536 link_script x86_64-linux-musl.ld)
# rv64 runs more than RV64GC, of which Debian 12's qemu has no model.
fixedline_target_row(musl-riscv64
  zig_target riscv64-linux-musl processor riscv64 uname_machine riscv64
  debian_arch riscv64 rpm_arch riscv64 pacman_arch riscv64 oci_platform linux/riscv64
  baseline baseline_rv64 oldest "RV64GC (`--with-arch=rv64gc`)" qemu_cpu rv64
  elf_machine "RISC-V" byte_order little largest_page 4096 link_script x86_64-linux-musl.ld)
# qemu cannot model z196 itself (its emulation lacks some of that
# processor's facilities): its own model, less the facilities that came
# with later processors, vxeh2 too, lest qemu 10 warn that it needs vxeh.
fixedline_target_row(musl-s390x
  zig_target s390x-linux-musl processor s390x uname_machine s390x
  debian_arch s390x rpm_arch s390x pacman_arch none oci_platform linux/s390x
  baseline z196 oldest "z196 (`--with-arch=z196`, `-march=arch9`)"
  qemu_cpu qemu,vx=off,vxeh=off,vxeh2=off,vxpd=off,minste2=off,minste3=off,stfle49=off,stfle53=off,te=off,cte=off,gs=off
  elf_machine "IBM S/390" byte_order big largest_page 4096 link_script x86_64-linux-musl.ld)
# 24Kf runs madd4 too.
fixedline_target_row(musl-mipsel
  zig_target mipsel-linux-musleabihf processor mipsel uname_machine mips
  debian_arch mipsel rpm_arch mipsel pacman_arch none oci_platform linux/mipsle
  baseline mips32r2+fpxx+nooddspreg+nomadd4
  oldest "MIPS32r2, o32 with FPXX, no `madd4` (`--with-fp-32=xx --with-madd4=no`)"
  qemu_cpu 24Kf
  elf_machine "MIPS R3000" byte_order little largest_page 65536 link_script x86-linux-musl.ld)
# MIPS64R2-generic runs madd4 too.
fixedline_target_row(musl-mips64el
  zig_target mips64el-linux-muslabi64 processor mips64el uname_machine mips64
  debian_arch mips64el rpm_arch mips64el pacman_arch none oci_platform linux/mips64le
  baseline mips64r2+nomadd4
  oldest "MIPS64r2, no `madd4` (`--with-arch-64=mips64r2 --with-madd4=no`)"
  qemu_cpu MIPS64R2-generic
  elf_machine "MIPS R3000" byte_order little largest_page 65536 link_script x86_64-linux-musl.ld)

# fixedline_target(COLUMN VALUE): the first row whose COLUMN is VALUE, as
# the variables fixedline_target_<column>, and its preset as
# fixedline_target_preset, all empty where none is.
function(fixedline_target column value)
  set(found "")
  foreach(preset IN LISTS fixedline_targets)
    if(NOT found AND "${fixedline_target_${preset}_${column}}" STREQUAL "${value}")
      set(found ${preset})
    endif()
  endforeach()
  set(fixedline_target_preset "${found}" PARENT_SCOPE)
  foreach(name IN LISTS fixedline_target_columns)
    set(cell "")
    if(found)
      set(cell "${fixedline_target_${found}_${name}}")
    endif()
    set(fixedline_target_${name} "${cell}" PARENT_SCOPE)
  endforeach()
endfunction()

# fixedline_qemu_name(OUT PROCESSOR): the name in qemu-user's program for
# the processor's programs, qemu-NAME-static.
function(fixedline_qemu_name out processor)
  if(processor STREQUAL "i686")
    set(processor i386)
  endif()
  set(${out} ${processor} PARENT_SCOPE)
endfunction()

# cmake [-DCOLUMNS=COLUMN;...] -P cmake/targets.cmake: a line for each
# row, its preset and then each column, split by tabs: after a line of
# the columns' names, all of them; or those that COLUMNS names, in turn,
# where qemu_name is fixedline_qemu_name's of the row's processor.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED COLUMNS)
    set(COLUMNS ${fixedline_target_columns})
    list(JOIN COLUMNS "\t" header)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "preset\t${header}")
  endif()
  foreach(preset IN LISTS fixedline_targets)
    fixedline_qemu_name(fixedline_target_${preset}_qemu_name "${fixedline_target_${preset}_processor}")
  endforeach()
  foreach(column IN LISTS COLUMNS)
    list(FIND fixedline_target_columns "${column}" known)
    if(column STREQUAL "qemu_name")
      set(known 0)
    endif()
    if(known LESS 0)
      message(FATAL_ERROR "cmake/targets.cmake has no column ${column}, only "
        "${fixedline_target_columns}")
    endif()
  endforeach()
  foreach(preset IN LISTS fixedline_targets)
    set(line ${preset})
    foreach(column IN LISTS COLUMNS)
      string(APPEND line "\t${fixedline_target_${preset}_${column}}")
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${line}")
  endforeach()
endif()
