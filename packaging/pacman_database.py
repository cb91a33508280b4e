"""A pacman repository's database, fixedline.db, as pacman reads it and
repo-add writes it, for packaging/pacman-repository (which writes it) and
packaging/verify-pacman-repository (which reads it back): a gzipped tar
of one folder NAME-VERSION, its one file desc, for the one package that
it lists. Unlike repo-add's, the same package gives the same bytes:
entries dated EPOCH (the release's SOURCE_DATE_EPOCH), owned by root,
gzip with no name or time; and the file is a file, not a symlink.
  python3 packaging/pacman_database.py DATABASE PACKAGE EPOCH
writes DATABASE for PACKAGE, whose detached signature is PACKAGE.sig.
"""
import base64
import gzip
import hashlib
import io
import os
import re
import subprocess
import sys
import tarfile

# desc's fields, in repo-add's order; each its values, one a line.
FIELDS = ("FILENAME", "NAME", "BASE", "VERSION", "DESC", "CSIZE", "ISIZE", "MD5SUM",
          "SHA256SUM", "PGPSIG", "URL", "LICENSE", "ARCH", "BUILDDATE", "PACKAGER",
          "CONFLICTS", "PROVIDES")
# .PKGINFO's keys of those that are lists.
PLURAL = {"license": "LICENSE", "conflict": "CONFLICTS", "provides": "PROVIDES"}


def package_info(path):
    """A package's .PKGINFO, each key's values in a list."""
    text = subprocess.run(["bsdtar", "-xOqf", path, ".PKGINFO"], check=True,
                          capture_output=True, text=True).stdout
    info = {}
    for line in text.splitlines():
        if line and not line.startswith("#"):
            key, _, value = line.partition(" = ")
            info.setdefault(key, []).append(value)
    return info


def version_key(version):
    """VERSION or VERSION-RELEASE of dotted numbers, as a key that orders
    them as pacman's vercmp does (a VERSION before every release of it);
    ValueError for any other form."""
    if not re.fullmatch(r"[0-9]+(\.[0-9]+)*(-[0-9]+)?", version or ""):
        raise ValueError(f"{version!r} is no version of dotted numbers")
    upstream, _, release = version.partition("-")
    return tuple(int(part) for part in upstream.split(".")), int(release or 0)


def desc(package, signature):
    """The desc entry of a package, whose detached signature is the file
    signature, as repo-add writes it, and the name of its folder in the
    database, NAME-VERSION."""
    info = package_info(package)
    one = {key: values[0] for key, values in info.items()}
    with open(package, "rb") as file:
        data = file.read()
    with open(signature, "rb") as file:
        signed = file.read()
    values = {
        "FILENAME": [os.path.basename(package)], "NAME": [one["pkgname"]],
        "BASE": [one.get("pkgbase", one["pkgname"])], "VERSION": [one["pkgver"]],
        "DESC": [one.get("pkgdesc", "")], "CSIZE": [str(len(data))], "ISIZE": [one["size"]],
        "MD5SUM": [hashlib.md5(data).hexdigest()], "SHA256SUM": [hashlib.sha256(data).hexdigest()],
        "PGPSIG": [base64.b64encode(signed).decode()], "URL": [one.get("url", "")],
        "ARCH": [one["arch"]], "BUILDDATE": [one["builddate"]], "PACKAGER": [one["packager"]]}
    for key, field in PLURAL.items():
        values[field] = info.get(key, [])
    text = "".join(f"%{field}%\n" + "".join(v + "\n" for v in values[field]) + "\n"
                   for field in FIELDS if values.get(field) and values[field][0])
    return text, f"{one['pkgname']}-{one['pkgver']}"


def parse_desc(text):
    """desc's fields, each its list of values; ValueError where it is not
    of desc's form."""
    fields = {}
    for block in text.rstrip("\n").split("\n\n"):
        lines = block.split("\n")
        if not re.fullmatch(r"%[A-Z0-9]+%", lines[0]) or len(lines) < 2 or lines[0][1:-1] in fields:
            raise ValueError(f"desc has a field of no form that pacman reads: {lines[0]!r}")
        fields[lines[0][1:-1]] = lines[1:]
    return fields


def write(path, package, epoch):
    text, folder = desc(package, package + ".sig")
    text = text.encode()
    packed = io.BytesIO()
    with tarfile.open(fileobj=packed, mode="w", format=tarfile.USTAR_FORMAT) as archive:
        for name, data in ((folder, None), (f"{folder}/desc", text)):
            entry = tarfile.TarInfo(name)
            entry.mtime, entry.uname, entry.gname = epoch, "root", "root"
            if data is None:
                entry.type, entry.mode = tarfile.DIRTYPE, 0o755
                archive.addfile(entry)
            else:
                entry.mode, entry.size = 0o644, len(data)
                archive.addfile(entry, io.BytesIO(data))
    with open(path, "wb") as out, gzip.GzipFile(filename="", mode="wb", fileobj=out,
                                                 compresslevel=9, mtime=0) as compressed:
        compressed.write(packed.getvalue())


def read(path):
    """The database's entries: (its folder's name, its time, desc's fields)
    for each package; ValueError where it is not one that write() makes."""
    entries = []
    with tarfile.open(path, mode="r:gz") as archive:
        members = archive.getmembers()
        folders = {m.name: m for m in members if m.isdir()}
        for member in members:
            if member.isdir():
                continue
            folder, _, name = member.name.partition("/")
            if not member.isfile() or name != "desc" or folder not in folders:
                raise ValueError(f"it holds {member.name!r}, which is no package's desc")
            text = archive.extractfile(member).read().decode()
            entries.append((folder, min(member.mtime, folders[folder].mtime), parse_desc(text)))
        if len(folders) != len(entries) or any("/" in name for name in folders):
            raise ValueError("it holds a folder that is no package's")
    return entries


if __name__ == "__main__":
    if len(sys.argv) != 4 or not sys.argv[3].isdigit():
        sys.exit("usage: python3 packaging/pacman_database.py DATABASE PACKAGE EPOCH")
    write(sys.argv[1], sys.argv[2], int(sys.argv[3]))
