"""Release sets, trusted through the release key alone, as
packaging/release takes the earlier ones, and packaging/check-set and
packaging/apt-repository --renew take theirs:
  python3 packaging/release_sets.py KEYRING FINGERPRINT INTO [--before VERSION EPOCH CHANGELOG] SET...
KEYRING must be the primary key FINGERPRINT alone, and each SET's
SHA256SUMS.asc that key's own signature (release_key.py). Each name that
SHA256SUMS lists must be a plain file of the set: it is copied into
INTO/VERSION/ and held to its sum there, so that what was checked is what
is used; nothing else of the set is read. A set is of one version, as
its buildinfo and source archive say, and every package's own header
(control file, rpm header, .PKGINFO) gives the name, version and
architecture that its file's name says. The sets must be the releases
that CHANGELOG lists before VERSION, each once, each dated (its
buildinfo's Source-Date-Epoch) and versioned strictly before the next,
and the newest before EPOCH and VERSION. Without --before, the newest
set stands for VERSION, with its own date and its source archive's
CHANGELOG. Prints each set, oldest first, as VERSION EPOCH FOLDER; else
exits 1 with one line on standard error.
"""
import hashlib
import os
import re
import shutil
import stat
import subprocess
import sys
import tarfile

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
from release_key import keyring_problem, valid_signature  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = re.compile(r"[A-Za-z0-9_.+-]+(/[A-Za-z0-9_.+-]+)*")
VERSION = r"[0-9]+\.[0-9]+\.[0-9]+"
# Each package's file name: its version, release and architecture.
PACKAGES = {
    "deb": re.compile(rf"fixedline-static_({VERSION})-([0-9]+)_([a-z0-9]+)\.deb"),
    "rpm": re.compile(rf"fixedline-static-({VERSION})-([0-9]+)\.([a-z0-9_]+)\.rpm"),
    "pacman": re.compile(rf"fixedline-static-({VERSION})-([0-9]+)-([a-z0-9_]+)\.pkg\.tar\.zst"),
}


class Refused(Exception):
    pass


def copied(top, name, into, label):
    """The file name of the set top, copied into the folder into through
    no symbolic link; its SHA-256, of the bytes copied."""
    path, digest = top, hashlib.sha256()
    plain = Refused(f"the set {label}: SHA256SUMS lists {name!r}, which is no plain file of the set")
    for part in name.split("/"):
        path = os.path.join(path, part)
        if os.path.islink(path):
            raise plain
    try:
        source = os.open(path, os.O_RDONLY | os.O_NOFOLLOW)
    except OSError:
        raise plain from None
    if not stat.S_ISREG(os.fstat(source).st_mode):
        os.close(source)
        raise plain
    with os.fdopen(source, "rb") as file:
        target = os.path.join(into, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as out:
            for block in iter(lambda: file.read(1 << 20), b""):
                digest.update(block)
                out.write(block)
    return digest.hexdigest()


def header(kind, path, scratch):
    """The package's own name, version-release and architecture."""
    if kind == "deb":
        command = ["dpkg-deb", "--showformat", "${Package} ${Version} ${Architecture}", "--show", path]
    elif kind == "rpm":
        options = subprocess.run([os.path.join(HERE, "rpm-options")], check=True, capture_output=True,
                                 text=True).stdout.splitlines()
        command = ["rpm", *options, "--define", f"_dbpath {scratch}/rpmdb", "--nosignature", "-qp",
                   "--qf", "%{NAME} %{VERSION}-%{RELEASE} %{ARCH}", path]
    else:
        text = subprocess.run(["bsdtar", "-xOqf", path, ".PKGINFO"], capture_output=True, text=True).stdout
        info = dict(line.split(" = ", 1) for line in text.splitlines() if " = " in line)
        return " ".join(info.get(key, "?") for key in ("pkgname", "pkgver", "arch"))
    return subprocess.run(command, capture_output=True, text=True).stdout.strip()


def one_set(top, keyring, fingerprint, into, home):
    """The set top, checked and copied: its version, date and folder."""
    label = os.path.basename(os.path.normpath(top))
    sums = os.path.join(top, "SHA256SUMS")
    for name in ("SHA256SUMS", "SHA256SUMS.asc"):
        if os.path.islink(os.path.join(top, name)) or not os.path.isfile(os.path.join(top, name)):
            raise Refused(f"the set {label} has no {name}")
    with open(sums, "rb") as file:
        text = file.read()
    if valid_signature(keyring, sums + ".asc", text, fingerprint, home) is None:
        raise Refused(f"the set {label}: SHA256SUMS.asc is not a signature of SHA256SUMS by the key")
    listed = {}
    for line in text.decode(errors="replace").splitlines():
        found = re.fullmatch(r"([0-9a-f]{64})  (.+)", line)
        name = found.group(2) if found else line
        if not found or not NAME.fullmatch(name) or ".." in name.split("/") or name in listed:
            raise Refused(f"the set {label}: SHA256SUMS lists {name!r}, which is no plain file of the set")
        listed[name] = found.group(1)
    infos = [name for name in listed if re.fullmatch(rf"fixedline-{VERSION}\.buildinfo", name)]
    if len(infos) != 1:
        raise Refused(f"the set {label} lists {len(infos)} buildinfo files, not one")
    version = infos[0][len("fixedline-"):-len(".buildinfo")]
    folder = os.path.join(into, version)
    if os.path.exists(folder):
        raise Refused(f"two sets are of version {version}")
    os.makedirs(folder)
    for name, digest in listed.items():
        if copied(top, name, folder, label) != digest:
            raise Refused(f"the set {label}: {name} differs from SHA256SUMS")
    fields = dict(line.split(": ", 1) for line in open(os.path.join(folder, infos[0])).read().splitlines()
                  if ": " in line and not line.startswith(" "))
    epoch = fields.get("Source-Date-Epoch", "")
    if fields.get("Version") != version or not epoch.isdigit():
        raise Refused(f"the set {label}: {infos[0]} gives no Version {version} and Source-Date-Epoch")
    if f"fixedline-{version}.tar.gz" not in listed:
        raise Refused(f"the set {label} lists no fixedline-{version}.tar.gz")
    for name in listed:
        for kind, pattern in PACKAGES.items():
            found = pattern.fullmatch(name)
            if not found:
                continue
            if found.group(1) != version:
                raise Refused(f"the set {label} of version {version} holds {name}")
            said = header(kind, os.path.join(folder, name), home)
            wanted = f"fixedline-static {found.group(1)}-{found.group(2)} {found.group(3)}"
            if said != wanted:
                raise Refused(f"the set {label}: {name}'s own header says {said or 'nothing'}, not {wanted}")
    return version, int(epoch), folder


def changelog_versions(text):
    return re.findall(r"^fixedline \(([^)]*)\) ", text, re.MULTILINE)


def archived_changelog(folder, version):
    with tarfile.open(os.path.join(folder, f"fixedline-{version}.tar.gz")) as archive:
        return archive.extractfile(f"fixedline-{version}/CHANGELOG").read().decode()


def earlier(one, other):
    return subprocess.run(["dpkg", "--compare-versions", one, "lt", other]).returncode == 0


def ordered(sets, version, epoch, listed):
    """The sets, oldest first, checked against the CHANGELOG's list."""
    if listed[:1] != [version]:
        raise Refused(f"the CHANGELOG's first entry is not of version {version}")
    wanted = listed[1:]
    given = {found[0]: found for found in sets}
    for found in sets:
        if found[0] == version:
            raise Refused(f"an earlier set is of version {version}, this release's: raise the version")
        if found[0] not in wanted:
            raise Refused(f"the set of version {found[0]} is of no release that the CHANGELOG lists"
                          f" before {version}")
    missing = [name for name in wanted if name not in given]
    if missing:
        raise Refused(f"the CHANGELOG lists {' '.join(missing)} before {version}, and no set of"
                      f" {'it' if len(missing) == 1 else 'them'} is given (--earlier)")
    chain = [given[name] for name in reversed(wanted)] + [(version, epoch, None)]
    for (one, one_epoch, _), (other, other_epoch, _) in zip(chain, chain[1:]):
        if not earlier(one, other):
            raise Refused(f"the set of version {one} comes before {other} in the CHANGELOG,"
                          f" and is not of an earlier version")
        if one_epoch >= other_epoch:
            raise Refused(f"the set of version {one} is dated {one_epoch}, not before {other}'s {other_epoch}")
    return chain[:-1]


def with_earlier(this, sets):
    """this set and the earlier sets, oldest first, checked against this
    set's source archive's CHANGELOG."""
    listed = changelog_versions(archived_changelog(this[2], this[0]))
    return ordered(sets, this[0], this[1], listed) + [this]


def main():
    arguments = sys.argv[1:]
    if len(arguments) < 3 or (arguments[3:4] == ["--before"] and len(arguments) < 7):
        print("usage: python3 packaging/release_sets.py KEYRING FINGERPRINT INTO"
              " [--before VERSION EPOCH CHANGELOG] SET...", file=sys.stderr)
        return 2
    keyring, fingerprint, into = arguments[:3]
    arguments, before = arguments[3:], None
    if arguments[:1] == ["--before"]:
        before, arguments = arguments[1:4], arguments[4:]
    try:
        home = os.path.join(into, ".gnupg")
        os.makedirs(home, mode=0o700)
        problem = keyring_problem(keyring, fingerprint, home)
        if problem:
            raise Refused(f"the keyring {problem}")
        sets = [one_set(top, keyring, fingerprint, into, home) for top in arguments]
        if before:
            version, epoch, changelog = before
            chain = ordered(sets, version, int(epoch), changelog_versions(open(changelog).read()))
        elif sets:
            newest = max(sets, key=lambda found: found[1])
            chain = with_earlier(newest, [found for found in sets if found is not newest])
        else:
            chain = []
        for version, epoch, folder in chain:
            print(version, epoch, folder)
    except Refused as refused:
        print(refused, file=sys.stderr)
        return 1
    except (OSError, ValueError, KeyError, tarfile.TarError) as error:
        print(f"a set cannot be read: {error}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(os.path.join(into, ".gnupg"), ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
