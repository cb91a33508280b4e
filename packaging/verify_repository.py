"""What packaging/verify-apt-repository, verify-rpm-repository and
verify-pacman-repository share: the one-line refusal, the walk of a
repository's tree, a file's checksums, the release key alone, a signature
checked against it, and their command line,
  NAME [--unsigned] [--before VERSION] REPO FINGERPRINT EPOCH
(--before for those that take it)
which exits 1 with one line on standard error for a repository refused.
--unsigned checks a repository that is not signed yet: the index that a
signature would cover is taken as it is, and all else checked as ever.
"""
import hashlib
import os
import stat
import subprocess
import sys

# gpg's own defaults: gpg.conf could add an expiry, a notation or another
# keyring to whatever it does. It reads and exports public keys alone,
# which need no agent, and so leaves none running.
GPG = ["gpg", "--no-options", "--batch", "--no-autostart"]


def rpm_command(tool):
    """An rpm tool's command with packaging/rpm-options: rpm's settings alone."""
    if not hasattr(rpm_command, "options"):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rpm-options")
        rpm_command.options = subprocess.run([script], check=True, capture_output=True,
                                             text=True).stdout.splitlines()
    return [tool] + rpm_command.options


class Refused(Exception):
    pass


def valid_signature(keyring, signature, data, fingerprint, home=None, output=None):
    """gpgv's VALIDSIG status line, split into its fields, where the file
    signature is one of data (bytes) made by the primary key FINGERPRINT
    itself: not by a subkey, nor by another key that the keyring holds;
    else None. home is gpgv's folder, where not the user's; output, a
    path, takes the text that an inline signature (data None) signs."""
    command = ["gpgv"] + (["--homedir", home] if home else []) + ["--keyring", keyring, "--status-fd", "1"]
    command += ["--output", output] if output else []
    run = subprocess.run(command + [signature] + ([] if data is None else ["-"]), input=data,
                         capture_output=True)
    valid = [line.split() for line in run.stdout.splitlines() if line.startswith(b"[GNUPG:] VALIDSIG ")]
    wanted = fingerprint.upper().encode()
    # VALIDSIG's first field is the key that made it, its last the primary.
    if run.returncode != 0 or len(valid) != 1 or len(valid[0]) < 12 or \
            valid[0][2].upper() != wanted or valid[0][-1].upper() != wanted:
        return None
    return valid[0]


def keyring_problem(keyring, fingerprint, home):
    """Why the keyring is not the primary key FINGERPRINT alone, that
    subkey of none that can sign; None where it is. A subkey's fpr: line
    proves nothing: anyone can attach a key's public packet to a key of
    their own."""
    listing = subprocess.run(GPG + ["--homedir", home, "--with-colons", "--show-keys", keyring],
                             capture_output=True, text=True)
    lines = [line.split(":") for line in listing.stdout.splitlines()]
    primary = [fields for fields in lines if fields[0] == "pub"]
    if listing.returncode != 0 or len(primary) != 1:
        return f"holds {len(primary)} primary keys, not the one key {fingerprint}"
    at = lines.index(primary[0])
    own = lines[at + 1][9] if at + 1 < len(lines) and lines[at + 1][0] == "fpr" else ""
    if own.upper() != fingerprint.upper():
        return f"has the primary key {own or 'of no fingerprint'}, not {fingerprint}"
    signing = [fields for fields in lines if fields[0] in ("sub", "ssb") and "s" in fields[11].lower()]
    if signing:
        return f"has a subkey that can sign beside the key {fingerprint}"
    return None


def owned(path, status):
    """Refused unless the running user owns it and no one else can write
    it: else another user could change it between the check and its use.
    No setuid, setgid or sticky bit, which a copy must not carry on."""
    if status.st_uid != os.geteuid():
        raise Refused(f"{path} is owned by user {status.st_uid}, not by the one that runs the release")
    if status.st_mode & (stat.S_IWGRP | stat.S_IWOTH):
        raise Refused(f"{path} is writable by others (mode {stat.S_IMODE(status.st_mode):04o})")
    if status.st_mode & (stat.S_ISUID | stat.S_ISGID | stat.S_ISVTX):
        raise Refused(f"{path} has a setuid, setgid or sticky bit (mode {stat.S_IMODE(status.st_mode):04o})")


def walk(top, relative=""):
    """Every regular file below top, by its path from there; refused for
    anything else (a symbolic link, a device, an empty folder), or for a
    file or folder that owned() refuses."""
    if not relative:
        owned("its top folder", os.lstat(top))
    files = []
    with os.scandir(os.path.join(top, relative) if relative else top) as entries:
        listed = sorted(entries, key=lambda e: e.name)
    if relative and not listed:
        raise Refused(f"{relative}/ is an empty folder")
    for entry in listed:
        path = f"{relative}/{entry.name}" if relative else entry.name
        if entry.is_symlink():
            raise Refused(f"{path} is a symbolic link")
        owned(path, entry.stat(follow_symlinks=False))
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
        subprocess.run(GPG + (["--armor"] if armor else []) + ["--export", fingerprint],
                       stdout=out, check=True, stderr=subprocess.DEVNULL)
    if os.path.getsize(path) == 0:
        raise Refused(f"gpg has no key {fingerprint}")


def main(name, check, unreadable=(), before=False):
    """The command line of packaging/NAME, whose check(REPO, FINGERPRINT,
    EPOCH, SIGNED) raises Refused, or one of the errors of a file it cannot
    read. With before, it takes --before VERSION too, which check then
    takes as before=VERSION."""
    arguments = sys.argv[1:]
    signed = arguments[:1] != ["--unsigned"]
    arguments = arguments[0 if signed else 1:]
    options = {}
    if before and arguments[:1] == ["--before"] and len(arguments) > 1:
        options["before"] = arguments[1]
        arguments = arguments[2:]
    if len(arguments) != 3 or not arguments[2].isdigit():
        print(f"usage: packaging/{name} [--unsigned]{' [--before VERSION]' if before else ''}"
              " REPO FINGERPRINT EPOCH", file=sys.stderr)
        return 2
    repo, fingerprint, epoch = arguments[0], arguments[1], int(arguments[2])
    try:
        if not os.path.isdir(repo) or os.path.islink(repo):
            raise Refused("it is no folder")
        check(repo, fingerprint, epoch, signed, **options)
    except Refused as refused:
        print(refused, file=sys.stderr)
        return 1
    except (OSError, ValueError, EOFError, subprocess.CalledProcessError, *unreadable) as error:
        print(f"it cannot be read: {error}", file=sys.stderr)
        return 1
    return 0
