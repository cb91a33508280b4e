# Read by CPack for each generator. A .tar.gz holds its top folder as an
# entry of its own (mode 755), not only as the start of its files' names,
# so that it unpacks the same under any umask: CPack adds no entry for the
# top folder that it makes itself, so the files go into a folder of that
# name instead, the program's by its install prefix and the source's by
# the folder that it is copied to.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
  return()
endif()
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
if(CPACK_INSTALLED_DIRECTORIES)
  list(GET CPACK_INSTALLED_DIRECTORIES 0 source)
  set(CPACK_INSTALLED_DIRECTORIES "${source};/${CPACK_PACKAGE_FILE_NAME}")
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX "/${CPACK_PACKAGE_FILE_NAME}")
endif()
