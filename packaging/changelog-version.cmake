# The packages' changelogs are made of CHANGELOG, so its first entry must
# be of the version packed, or a package's newest change would be an older
# version's. deb-policy.cmake, rpm-package.cmake and pacman-package.cmake
# include it.
include_guard(GLOBAL)

# fixedline_require_changelog_of(TEXT VERSION): fails unless the first
# entry of TEXT, CHANGELOG's text, is of VERSION.
function(fixedline_require_changelog_of text version)
  string(REPLACE "." "\\." pattern "${version}")
  if(NOT text MATCHES "^[^ \n]+ \\(${pattern}\\) ")
    message(FATAL_ERROR "CHANGELOG's first entry is not of version ${version}")
  endif()
endfunction()
