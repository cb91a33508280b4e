# The targets, one row each, by Zig's processor and, for a hard-float ABI
# (a target ending in hf), "/hf": CMake's name of the processor, which the
# build's hardening, the ELF check and the .tar.gz's name follow; Debian's
# architecture, which the .deb's name and control file give; rpm's, which
# the .rpm's name and header give; OCI's platform, which the container
# image's index gives; the oldest processor that Debian supports there, as
# Zig's -mcpu names it (BUILDING.md gives it as Debian's gcc does); qemu's
# model of it; the machine and byte order of its
# programs, as readelf names them; and the largest page that its Linux
# kernels may use, at which no two segments of different permissions
# may share a page. The Zig toolchain, the ELF check and CI
# read it; cmake -P cmake/targets.cmake prints it, one row a line, its
# columns split by tabs.

# qemu cannot model z196 itself (its emulation lacks some of that
# processor's facilities): its own model, less the facilities that came
# with later processors.
set(s390x_z196 qemu,vx=off,vxeh=off,vxpd=off,minste2=off,minste3=off,stfle49=off,stfle53=off,te=off,cte=off,gs=off)
set(fixedline_target_columns key processor debian_arch rpm_arch oci_platform baseline qemu_cpu
  elf_machine byte_order largest_page)
set(fixedline_targets
  x86_64      x86_64   amd64    x86_64   linux/amd64    x86_64                           qemu64             "X86-64"      little 4096
  x86         i686     i386     i686     linux/386      i686                             pentium2           "Intel 80386" little 4096
  aarch64     aarch64  arm64    aarch64  linux/arm64    generic                          cortex-a53         "AArch64"     little 65536
  arm/hf      arm      armhf    armv7hl  linux/arm/v7   generic+v7a+vfp3d16-neon-d32     cortex-a8,neon=off "ARM"         little 4096
  arm         arm      armel    armv5tel linux/arm/v5   generic+v5te                     arm926             "ARM"         little 4096
  mipsel/hf   mipsel   mipsel   mipsel   linux/mipsle   mips32r2+fpxx+nooddspreg+nomadd4 24Kf               "MIPS R3000"  little 65536
  mips64el    mips64el mips64el mips64el linux/mips64le mips64r2+nomadd4                 MIPS64R2-generic   "MIPS R3000"  little 65536
  powerpc64le ppc64le  ppc64el  ppc64le  linux/ppc64le  pwr8                             power8             "PowerPC64"   little 65536
  riscv64     riscv64  riscv64  riscv64  linux/riscv64  baseline_rv64                    rv64               "RISC-V"      little 4096
  s390x       s390x    s390x    s390x    linux/s390x    z196                             ${s390x_z196}      "IBM S/390"   big    4096)

# fixedline_target(COLUMN VALUE): the first row whose COLUMN is VALUE, as
# the variables fixedline_target_<column>, all empty where none is.
function(fixedline_target column value)
  list(LENGTH fixedline_target_columns width)
  list(FIND fixedline_target_columns ${column} offset)
  list(LENGTH fixedline_targets length)
  set(row "")
  math(EXPR last "${length} - ${width}")
  foreach(at RANGE 0 ${last} ${width})
    math(EXPR cell "${at} + ${offset}")
    list(GET fixedline_targets ${cell} found)
    if(found STREQUAL value AND NOT row)
      list(SUBLIST fixedline_targets ${at} ${width} row)
    endif()
  endforeach()
  foreach(name IN LISTS fixedline_target_columns)
    set(cell "")
    if(row)
      list(POP_FRONT row cell)
    endif()
    set(fixedline_target_${name} "${cell}" PARENT_SCOPE)
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(LENGTH fixedline_target_columns width)
  set(line "")
  foreach(cell IN LISTS fixedline_targets)
    list(APPEND line "${cell}")
    list(LENGTH line filled)
    if(filled EQUAL width)
      list(JOIN line "\t" text)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${text}")
      set(line "")
    endif()
  endforeach()
endif()
