"""What packaging/release --rebuild and packaging/check-set read of a
published set's files:
  python3 packaging/set_files.py commit ARCHIVE TREE
prints the commit that the source archive's pax header records (git
archive writes it), once the archive holds TREE's files exactly (each
file's bytes and executable bit, each symlink's target) and TREE, but its
build*/ folders, holds no file that the archive lacks;
  python3 packaging/set_files.py same-rpm RPM OTHER
exits 0 where the two .rpms are the same bytes after their signature
headers, the part that rpmsign leaves as rpmbuild wrote it;
  python3 packaging/set_files.py reaching BUILDINFO
prints the options that the buildinfo records and that reach the files'
bytes, each word ended by a NUL, as the shell's mapfile -d '' reads them.
Else each says what differs in one line on standard error, and exits 1.
"""
import os
import shlex
import stat
import sys
import tarfile

LEAD = 96  # an .rpm's lead, before its signature header
MAGIC = b"\x8e\xad\xe8\x01"


def unsigned_part(path):
    """An .rpm's bytes after its signature header, which is padded to 8."""
    with open(path, "rb") as file:
        data = file.read()
    header = data[LEAD:LEAD + 16]
    if len(header) < 16 or header[:4] != MAGIC:
        raise ValueError(f"{path} is no .rpm")
    count, size = int.from_bytes(header[8:12], "big"), int.from_bytes(header[12:16], "big")
    end = LEAD + 16 + 16 * count + size
    return data[end + (-end % 8):]


def buildinfo_of(path):
    """The buildinfo's fields, a continued one's lines joined by newlines."""
    fields, key = {}, None
    for line in open(path).read().splitlines():
        if line.startswith(" ") and key:
            fields[key] += "\n" + line.strip()
        else:
            key, _, value = line.partition(": ")
            key = key.rstrip(":")
            fields[key] = value
    return fields


def options_of(fields):
    """The options that the buildinfo records, as given."""
    return shlex.split(fields.get("Options", "")) if fields.get("Options") != "none" else []


def reaching(fields):
    """The options of the run that shape the files."""
    given, options = options_of(fields), []
    for at, option in enumerate(given):
        if option in ("--maintainer", "--homepage") and at + 1 < len(given):
            options += [option, given[at + 1]]
        elif option in ("--warnings-as-errors", "--uncommitted"):
            options.append(option)
    return options


def first_difference(one, other):
    """The first byte where two byte strings differ, counted from 1 as cmp
    counts."""
    for at, (a, b) in enumerate(zip(one, other)):
        if a != b:
            return at + 1
    return min(len(one), len(other)) + 1


def commit(archive, tree):
    with tarfile.open(archive, "r:gz") as source:
        found = source.pax_headers.get("comment", "")
        if len(found) != 40 or any(c not in "0123456789abcdef" for c in found):
            raise ValueError(f"{archive} records no commit (git archive's pax header)")
        members = {}
        for member in source.getmembers():
            prefix, _, path = member.name.partition("/")
            if not path or member.isdir():
                continue
            members[path] = member
            here = os.path.join(tree, path)
            if member.issym():
                if not os.path.islink(here) or os.readlink(here) != member.linkname:
                    raise ValueError(f"{path} is not the archive's symbolic link")
            elif member.isfile():
                if os.path.islink(here) or not os.path.isfile(here):
                    raise ValueError(f"{path}, a file of the archive, is not in the tree")
                with open(here, "rb") as file:
                    if file.read() != source.extractfile(member).read():
                        raise ValueError(f"{path} is not the archive's")
                executable = bool(os.stat(here).st_mode & stat.S_IXUSR)
                if executable != bool(member.mode & stat.S_IXUSR):
                    raise ValueError(f"{path} is {'' if executable else 'not '}executable, unlike the archive's")
            else:
                raise ValueError(f"{archive} holds {member.name}, neither a file nor a link")
    for top, folders, files in os.walk(tree):
        relative = os.path.relpath(top, tree)
        if relative == ".":
            folders[:] = [f for f in folders if not f.startswith("build")]
        for name in files + [f for f in folders if os.path.islink(os.path.join(top, f))]:
            path = os.path.normpath(os.path.join(relative, name))
            if path not in members:
                raise ValueError(f"{path} is in the tree and not in the archive")
    return found


def main():
    try:
        if len(sys.argv) == 4 and sys.argv[1] == "commit":
            print(commit(sys.argv[2], sys.argv[3]))
        elif len(sys.argv) == 4 and sys.argv[1] == "same-rpm":
            one, other = unsigned_part(sys.argv[2]), unsigned_part(sys.argv[3])
            if one != other:
                raise ValueError(f"after their signatures, they differ at byte {first_difference(one, other)}")
        elif len(sys.argv) == 3 and sys.argv[1] == "reaching":
            sys.stdout.write("".join(word + "\0" for word in reaching(buildinfo_of(sys.argv[2]))))
        else:
            sys.exit("usage: python3 packaging/set_files.py commit ARCHIVE TREE | same-rpm RPM OTHER"
                     " | reaching BUILDINFO")
    except (OSError, ValueError, tarfile.TarError) as error:
        print(error, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
