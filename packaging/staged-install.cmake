# What the .rpm and the pacman package share: the build installed as the
# .deb holds it, and the one time that every file and the build date take.
# rpm-package.cmake and pacman-package.cmake include it.
include_guard(GLOBAL)

# fixedline_staged_install(BUILD_DIR CONFIG ROOT): the build installed in
# ROOT under /usr, stripped as the .deb's is, so that the program is the
# .deb's byte for byte.
function(fixedline_staged_install build_dir config root)
  set(configuration "")
  if(config)
    set(configuration --config "${config}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${root}"
      "${CMAKE_COMMAND}" --install "${build_dir}" --prefix /usr --strip ${configuration}
    OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the staged install of ${build_dir} failed")
  endif()
endfunction()

# fixedline_package_epoch(TEXT): SOURCE_DATE_EPOCH, set to the date of the
# newest entry of TEXT (CHANGELOG's) where it is not set, so that one
# changelog gives the same bytes.
function(fixedline_package_epoch text)
  if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    return()
  endif()
  if(NOT text MATCHES "\n -- [^\n]*>  ([^\n]+)\n")
    message(FATAL_ERROR "CHANGELOG's newest entry has no trailer with a date")
  endif()
  execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "date cannot read the newest entry's date: ${CMAKE_MATCH_1}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endfunction()

# fixedline_date_files(FOLDER): every file's and folder's time the epoch,
# as no tool would clamp the older ones.
function(fixedline_date_files folder)
  execute_process(COMMAND find "${folder}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot set the times of ${folder}'s files")
  endif()
endfunction()
