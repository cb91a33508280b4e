"""A pacman repository's database, fixedline.db, as pacman reads it and
repo-add writes it, for packaging/pacman-repository: a gzipped tar of one
folder NAME-VERSION, its one file desc, for the one package that it
lists. Unlike repo-add's, the same package gives the same bytes: entries
dated the package's own build date (its release's SOURCE_DATE_EPOCH),
owned by root, gzip with no name or time; and the file is a file, not a
symlink.
  python3 packaging/pacman_database.py DATABASE PACKAGE
writes DATABASE for PACKAGE, with its detached signature PACKAGE.sig
where there is one.
"""
import base64
import gzip
import hashlib
import io
import os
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


def desc(package, signature):
    """The desc entry of a package, whose detached signature is the file
    signature, as repo-add writes it, and the name of its folder in the
    database, NAME-VERSION."""
    info = package_info(package)
    one = {key: values[0] for key, values in info.items()}
    with open(package, "rb") as file:
        data = file.read()
    signed = b""
    if os.path.exists(signature):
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


def write(path, package):
    text, folder = desc(package, package + ".sig")
    epoch = int(package_info(package)["builddate"][0])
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


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: python3 packaging/pacman_database.py DATABASE PACKAGE")
    write(sys.argv[1], sys.argv[2])
