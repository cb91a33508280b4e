"""The release key alone, as packaging/check-set and
packaging/release_sets.py trust it: a keyring that is that primary key
and no other, and a signature that the primary key itself made.
"""
import subprocess

# gpg's own defaults: gpg.conf could add an expiry, a notation or another
# keyring to whatever it does. It reads and exports public keys alone,
# which need no agent, and so leaves none running.
GPG = ["gpg", "--no-options", "--batch", "--no-autostart"]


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
