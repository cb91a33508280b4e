# shellcheck shell=bash
# What CI's scripts share, sourced by them (bash), never run alone.

# The line that fixedline writes, from its home, as od -An -tx1 shows it.
the_line=$(printf %b "$(sed -n '/^[^#]/s/\([0-9a-f][0-9a-f]\) */\\x\1/gp' \
  "$(dirname "${BASH_SOURCE[0]}")/../expected-line")" | od -An -tx1)
writes_the_line() {  # writes_the_line COMMAND...: it writes the line, and says so
  local line
  line=$("$@" | od -An -tx1) || return
  echo "$*:$line"
  [[ $line == "$the_line" ]]
}

# A script that goes on past a failed case: expect WHAT CONDITION... says
# WHAT, or NOT WHAT, after the script's $checking where it names what is
# checked, and records a failure; every_case_passed WHAT ends the script,
# with the failures and exit status 1 if there are any.
failed=()
expect() {
  local what=${checking:+$checking: }$1
  if "${@:2}"; then
    echo "$what"
  else
    echo "${checking:+$checking: }NOT $1"
    failed+=("$what")
  fi
}
is() { [[ $1 == "$2" ]]; }
every_case_passed() {
  if ((${#failed[@]})); then
    echo "== failed:"
    printf '  %s\n' "${failed[@]}"
    exit 1
  fi
  echo "== $1: every case passed"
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

# document_blocks DOCUMENT HEADING [SKIP [KIND]]: the lines of DOCUMENT's
# KIND (sh unless told) blocks under HEADING, its subsections' too, as a
# user types them, but those of a block that matches the extended regular
# expression SKIP. readme_blocks and install_blocks are README.md's and
# INSTALL.md's.
document_blocks() {
  awk -v heading="$2" -v skip="${3-}" -v kind="${4:-sh}" '
    /^```/ {
      if (block && inside && (skip == "" || text !~ skip)) printf "%s", text
      if (!block) { block = 1; shell = ($0 == "```" kind); text = ""; next }
      block = 0; next
    }
    block { if (shell) text = text $0 "\n"; next }
    /^#+ / {
      level = index($0, " ") - 1
      if (inside && level <= depth) inside = 0
      if (substr($0, level + 2) == heading) { inside = 1; depth = level }
    }' "$(dirname "${BASH_SOURCE[0]}")/../$1"
}
readme_blocks() { document_blocks README.md "$@"; }
install_blocks() { document_blocks INSTALL.md "$@"; }

# as_run: a document's lines as CI runs them, as root: sudo dropped, and
# the example version, 1.0.0, this one.
as_run() {
  sed -e 's/\bsudo //g' -e "s/1\.0\.0/$(project_version)/g"
}
readme_as_run() { readme_blocks "$@" | as_run; }
install_as_run() { install_blocks "$@" | as_run; }

# as_program DIR NAME FUNCTION [VARIABLE...]: DIR/NAME, a program that
# runs this script's FUNCTION with its arguments, with this script's
# functions and the VARIABLEs as they stand now and its PATH (without
# DIR): a tool at work on one of CI's roots, for a document's lines that a
# fresh bash runs, with DIR first on its PATH, as a user's shell runs them.
as_program() {
  local dir=$1 name=$2 function=$3
  shift 3
  mkdir -p "$dir"
  {
    echo '#!/usr/bin/env bash'
    echo 'set -euo pipefail'
    printf 'PATH=%q\n' "$PATH"
    declare -f
    ((! $#)) || declare -p "$@"
    printf '%s "$@"\n' "$function"
  } >"$dir/$name"
  chmod +x "$dir/$name"
}

# as_user SCRIPT: the script run by a fresh bash that stops at a line that
# fails, as a user's shell would run it, with no variable of this one's
# but HOME and its PATH after TOOLS/ (as_program's), where TOOLS is set.
as_user() {
  env -i HOME="$HOME" PATH="${TOOLS:+$TOOLS:}$PATH" LC_ALL=C.UTF-8 bash -euo pipefail "$1"
}

# The README's commands from source, as a user types them: the packages'
# install line, then its two commands (the quick start's run, and the
# tests).
readme_commands() {
  { readme_blocks "Quick start"; readme_blocks "From source"; } | awk '!seen[$0]++'
}

# serve DIR LOG: DIR over HTTP on this machine's loopback, which a chroot
# shares, from a free port, until stop_serving; its URL in served_url.
serve() {
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server --bind 127.0.0.1 --directory "$1" "$port" >"$2" 2>&1 &
  server_pid=$!
  served_url=http://127.0.0.1:$port
  trap stop_serving EXIT
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('$served_url/')" 2>/dev/null && return
    sleep 0.1
  done
  echo "nothing answered at $served_url" >&2
  return 1
}
stop_serving() {
  trap - EXIT
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}

uri_of() {  # uri_of SUITE: the URI this machine's apt sources give for it
  # shellcheck disable=SC2016  # apt's fields and awk's, not the shell's
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' | awk -v suite="$1" '$1 == suite { print $2; exit }'
}
