"""What packaging/verify-apt-repository and packaging/verify-rpm-repository
share: the one-line refusal, the walk of a repository's tree, a file's
checksums, the release key alone, and their command line,
  NAME REPO FINGERPRINT EPOCH
which exits 1 with one line on standard error for a repository refused.
"""
import hashlib
import os
import subprocess
import sys


class Refused(Exception):
    pass


def walk(top, relative=""):
    """Every regular file below top, by its path from there."""
    files = []
    with os.scandir(os.path.join(top, relative) if relative else top) as entries:
        for entry in sorted(entries, key=lambda e: e.name):
            path = f"{relative}/{entry.name}" if relative else entry.name
            if entry.is_symlink():
                raise Refused(f"{path} is a symbolic link")
            if entry.is_dir():
                files += walk(top, path)
            elif entry.is_file():
                files.append(path)
            else:
                raise Refused(f"{path} is neither a file nor a folder")
    return files


def digest(path, name="sha256"):
    with open(path, "rb") as file:
        return hashlib.new(name, file.read()).hexdigest()


def matches(path, size, sha256):
    """Whether the file is of that size and SHA-256."""
    return str(os.path.getsize(path)) == str(size) and digest(path) == sha256


def export_key(fingerprint, path, armor=False):
    """The key FINGERPRINT alone, as gpg exports it, into path."""
    with open(path, "wb") as out:
        subprocess.run(["gpg", "--batch"] + (["--armor"] if armor else []) + ["--export", fingerprint],
                       stdout=out, check=True, stderr=subprocess.DEVNULL)
    if os.path.getsize(path) == 0:
        raise Refused(f"gpg has no key {fingerprint}")


def main(name, check, unreadable=()):
    """The command line of packaging/NAME, whose check(REPO, FINGERPRINT,
    EPOCH) raises Refused, or one of the errors of a file it cannot read."""
    if len(sys.argv) != 4 or not sys.argv[3].isdigit():
        print(f"usage: packaging/{name} REPO FINGERPRINT EPOCH", file=sys.stderr)
        return 2
    repo, fingerprint, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
    try:
        if not os.path.isdir(repo):
            raise Refused("it is no folder")
        check(repo, fingerprint, epoch)
    except Refused as refused:
        print(refused, file=sys.stderr)
        return 1
    except (OSError, ValueError, EOFError, subprocess.CalledProcessError, *unreadable) as error:
        print(f"it cannot be read: {error}", file=sys.stderr)
        return 1
    return 0
