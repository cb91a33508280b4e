# Makes the pacman package of a static build, as the target pacman runs it
# (cmake/pacman.cmake gives the values): NAME-VERSION-RELEASE-ARCH.pkg.tar.zst,
# of a staged install of the build (staged-install.cmake: its program is
# the .deb's byte for byte), laid out as Arch keeps a package: the manual
# page gzipped, the licences in /usr/share/licenses/NAME/, the changelog
# in /usr/share/doc/NAME/. .PKGINFO holds the package's fields, .MTREE
# each file's as pacman -Qkk checks it; those two and the files go into
# one archive sorted by name, owned by root, of modes 0755 and 0644, every
# time SOURCE_DATE_EPOCH (or the newest changelog entry's), compressed by
# zstd with one thread: one build gives the same bytes in any folder, for
# any user. .BUILDINFO says, in Arch's format, what made it. makepkg would
# refuse root, record the build's folder in .BUILDINFO and read the
# machine's makepkg.conf. Needs bsdtar (Debian's
# libarchive-tools, pacman's own library) and zstd.
# The package's fields come from the build's package-fields.json.
#   cmake -DBUILD_DIR=... -DCONFIG=... -DCHANGELOG=... -DARCH=... -DPACKAGER=...
#         -P pacman-package.cmake
find_program(BSDTAR bsdtar)
find_program(ZSTD zstd)
if(NOT BSDTAR OR NOT ZSTD)
  message(FATAL_ERROR "The pacman package needs bsdtar and zstd: on Debian, install the "
    "packages libarchive-tools and zstd")
endif()
file(READ "${BUILD_DIR}/package-fields.json" fields)
foreach(field name version release summary license provides conflicts homepage)
  string(JSON value GET "${fields}" ${field})
  string(TOUPPER ${field} variable)
  set(${variable} "${value}")
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/staged-install.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/changelog-version.cmake)
file(READ "${CHANGELOG}" text)
fixedline_require_changelog_of("${text}" "${VERSION}")
fixedline_package_epoch("${text}")

set(stage "${BUILD_DIR}/pacman-stage")
set(tree "${stage}/tree")
file(REMOVE_RECURSE "${stage}")
fixedline_staged_install("${BUILD_DIR}" "${CONFIG}" "${stage}/install")
set(installed "${stage}/install/usr")
file(MAKE_DIRECTORY "${tree}/usr/share/licenses/${NAME}" "${tree}/usr/share/doc/${NAME}")
file(COPY "${installed}/bin" DESTINATION "${tree}/usr")
file(COPY "${installed}/share/man" DESTINATION "${tree}/usr/share")
file(GLOB licences "${installed}/share/doc/fixedline/LICENSE*")
file(COPY ${licences} DESTINATION "${tree}/usr/share/licenses/${NAME}")
file(COPY "${installed}/share/doc/fixedline/CHANGELOG" DESTINATION "${tree}/usr/share/doc/${NAME}")
execute_process(COMMAND gzip -9n "${tree}/usr/share/man/man1/fixedline.1" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip failed on the manual page")
endif()
# Modes of the package's own, whatever the umask made.
execute_process(COMMAND chmod -R u=rwX,go=rX "${tree}" COMMAND chmod 755 "${tree}/usr/bin/fixedline"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot set the modes of ${tree}")
endif()

# The files by name, as bytes sort; size is what they take installed.
file(GLOB_RECURSE paths LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
list(SORT paths)
set(size 0)
foreach(path IN LISTS paths)
  if(NOT IS_DIRECTORY "${tree}/${path}")
    file(SIZE "${tree}/${path}" bytes)
    math(EXPR size "${size} + ${bytes}")
  endif()
endforeach()

# NAME VERSION as pacman's NAME=VERSION.
string(REPLACE " " "=" provides "${PROVIDES}")
set(info "pkgname = ${NAME}\npkgbase = ${NAME}\npkgver = ${VERSION}-${RELEASE}\n")
string(APPEND info "pkgdesc = ${SUMMARY}\n")
if(HOMEPAGE)
  string(APPEND info "url = ${HOMEPAGE}\n")
endif()
string(APPEND info "builddate = $ENV{SOURCE_DATE_EPOCH}\npackager = ${PACKAGER}\n"
  "size = ${size}\narch = ${ARCH}\nlicense = ${LICENSE}\nconflict = ${CONFLICTS}\n")
if(provides)
  string(APPEND info "provides = ${provides}\n")
endif()
file(WRITE "${tree}/.PKGINFO" "${info}")
# .BUILDINFO, in Arch's format 2, as pacman's rebuilders read it: what made
# the package, the same in any folder for any user. This recipe stands in
# for the PKGBUILD that Arch's packages are made from (its SHA-256 as
# pkgbuild_sha256sum), and the folders are fixed; the packages that the
# build ran are Debian's, which no pacman package names: the release
# set's buildinfo lists them.
file(SHA256 "${CMAKE_CURRENT_LIST_FILE}" recipe)
string(CONCAT buildinfo "format = 2\npkgname = ${NAME}\npkgbase = ${NAME}\n"
  "pkgver = ${VERSION}-${RELEASE}\npkgarch = ${ARCH}\npkgbuild_sha256sum = ${recipe}\n"
  "packager = ${PACKAGER}\nbuilddate = $ENV{SOURCE_DATE_EPOCH}\nbuilddir = /build\n"
  "startdir = /build\nbuildtool = fixedline-packaging-release\nbuildtoolver = ${VERSION}\n")
file(WRITE "${tree}/.BUILDINFO" "${buildinfo}")

# bsdtar COMMAND... ARGUMENTS: in the tree, of the files listed, each as
# root's, with nothing of this machine's file system (flags, extended
# attributes, ACLs).
set(bsdtar "${BSDTAR}" --uid 0 --gid 0 --uname root --gname root --no-fflags --no-xattrs --no-acls
  --no-recursion)
# .MTREE lists .BUILDINFO, .PKGINFO and the files; the package holds
# .MTREE too.
list(JOIN paths "\n" listed)
file(WRITE "${stage}/mtree-files" ".BUILDINFO\n.PKGINFO\n${listed}\n")
file(WRITE "${stage}/files" ".BUILDINFO\n.MTREE\n.PKGINFO\n${listed}\n")

fixedline_date_files("${tree}")
execute_process(COMMAND ${bsdtar} -cf - --format=mtree -T "${stage}/mtree-files"
    "--options=!all,use-set,type,uid,gid,mode,time,size,md5,sha256,link"
  COMMAND gzip -9n
  WORKING_DIRECTORY "${tree}" OUTPUT_FILE "${tree}/.MTREE" RESULTS_VARIABLE results)
fixedline_date_files("${tree}/.MTREE")
set(name "${NAME}-${VERSION}-${RELEASE}-${ARCH}.pkg.tar.zst")
execute_process(COMMAND ${bsdtar} -cf - --format=ustar -T "${stage}/files"
  COMMAND "${ZSTD}" -19 -T1 -q -c
  WORKING_DIRECTORY "${tree}" OUTPUT_FILE "${BUILD_DIR}/${name}" RESULTS_VARIABLE more)
list(APPEND results ${more})
list(REMOVE_DUPLICATES results)
if(NOT results STREQUAL "0")
  file(REMOVE "${BUILD_DIR}/${name}")
  message(FATAL_ERROR "bsdtar, gzip or zstd failed on the pacman package: ${results}")
endif()
file(REMOVE_RECURSE "${stage}")
message(STATUS "fixedline: ${BUILD_DIR}/${name}")
