# shellcheck shell=bash
# What CI's scripts share, sourced by them (bash), never run alone.

# The line that fixedline writes, as od -An -tx1 shows it.
the_line=" 4a 45 46 7f 7f 2e 0a"
writes_the_line() {  # writes_the_line COMMAND...: it writes the line, and says so
  local line
  line=$("$@" | od -An -tx1) || return
  echo "$*:$line"
  [[ $line == "$the_line" ]]
}

project_version() {  # as CMakeLists.txt gives it
  sed -n 's/^ *VERSION \(.*\)/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt"
}

# in_private_mounts SCRIPT [ARG...]: bash -c SCRIPT in a mount namespace
# of its own, whose mounts reach none of this machine's. In a chroot (as
# in Debian 13's root), where / is no mount point and cannot be made
# private, it goes on only if no mount there is shared.
in_private_mounts() {
  local script=$1
  shift
  unshare --mount --propagation unchanged bash -euo pipefail -c \
    'mount --make-rprivate / 2>/dev/null || ! grep -q " shared:" /proc/self/mountinfo
'"$script" _ "$@"
}

# The commands of the README's "Getting it", one a line, as a user types
# them: the packages' install line, then its two commands.
readme_commands() {
  awk '/^```/ { block = !block; next }
       !block && /^#/ { inside = ($0 == "## Getting it"); next }
       inside && block' "$(dirname "${BASH_SOURCE[0]}")/../README.md"
}

uri_of() {  # uri_of SUITE: the URI this machine's apt sources give for it
  # shellcheck disable=SC2016  # apt's fields and awk's, not the shell's
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' | awk -v suite="$1" '$1 == suite { print $2; exit }'
}
