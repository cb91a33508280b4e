"""What of the machine that makes a set reaches its files' bytes, as
packaging/check-set weighs it: this machine's Debian release and installed
packages against those that a set's buildinfo records, and, of each
kind of file, the packages whose versions reach its bytes (the tools that
write it, and their libraries)."""
import re
import subprocess

# A kind of file, its names (as the set holds them, below its top), and
# the packages that reach its bytes.
# llvm-strip strips every packaged program; armel's programs link
# libgcc's atomics.
PROGRAMS = r"llvm(-[0-9]+)?|libllvm[0-9]+"
PYTHON = r"python3(\.[0-9]+)?(-minimal)?|libpython3\.[0-9]+(-minimal|-stdlib)?"
REACHING = (
    ("armel's files", r".*(armel|armv5tel).*", r"libgcc-[0-9]+-dev-armel-cross"),
    ("the programs' .tar.gz", r"fixedline-[0-9.]+-.*linux.*\.tar\.gz",
     rf"cmake|cmake-data|libarchive13(t64)?|zlib1g|{PROGRAMS}"),
    ("the .debs", r".*\.deb", rf"cmake|cmake-data|libarchive13(t64)?|dpkg|liblzma5|libzstd1|zlib1g|{PROGRAMS}"),
    ("the .rpms", r".*\.rpm", rf"rpm|rpm-common|rpm2cpio|cpio|librpm[a-z]*[0-9]+(t64)?|{PROGRAMS}"),
    ("the pacman packages", r".*\.pkg\.tar\.zst", rf"zstd|libzstd1|libarchive-tools|libarchive13(t64)?|{PROGRAMS}"),
    ("the image", r".*\.oci\.tar", rf"buildah|tar|rpm|rpm2cpio|cpio|librpm[a-z]*[0-9]+(t64)?|{PROGRAMS}"),
    ("the bill of materials", r".*\.spdx\.json", PYTHON),
    ("the apt repository", r"apt/.*", r"apt-utils|libapt-pkg[0-9.]+(t64)?|xz-utils|liblzma5|gzip"),
    ("the RPM repository", r"rpm/.*", r"createrepo-c|libcreaterepo-c[0-9]+|zlib1g|libzstd1|liblzma5|libbz2-1\.0"
     r"|libglib2\.0-0(t64)?|libxml2|libsqlite3-0"),
    ("the pacman repository", r"pacman/.*", rf"zlib1g|{PYTHON}"),
)


def recorded(fields):
    """The packages that a buildinfo's Installed-Build-Depends names, by
    name, with their versions."""
    return dict(re.findall(r"(\S+) \(= ([^)]*)\)", fields.get("Installed-Build-Depends", "")))


def installed():
    """This machine's installed packages, named as the buildinfo names them."""
    listing = subprocess.run(["dpkg-query", "-W", "-f", "${db:Status-Abbrev}\t${binary:Package}\t${Version}\n"],
                             capture_output=True, text=True, check=True).stdout
    return {name: version for status, name, version in
            (line.split("\t") for line in listing.splitlines()) if status.startswith("ii")}


def origin():
    """This machine's release, as the buildinfo's Build-Origin names it."""
    fields = {}
    with open("/etc/os-release") as file:
        for line in file:
            key, _, value = line.strip().partition("=")
            fields[key] = value.strip('"')
    return fields.get("PRETTY_NAME") or fields.get("ID", "")


def differing(theirs, ours):
    """Each package that is not the same here, with its version there and
    here (None where it is not installed)."""
    return {name: (theirs.get(name), ours.get(name)) for name in sorted(set(theirs) | set(ours))
            if theirs.get(name) != ours.get(name)}


def kinds(package):
    """The kinds of file whose bytes package reaches."""
    return [kind for kind, _, packages in REACHING if re.fullmatch(packages, package)]


def explaining(name, differences):
    """The differing packages that reach the bytes of the file name, its
    path in the set."""
    return sorted({package for _, names, packages in REACHING if re.fullmatch(names, name)
                   for package in differences if re.fullmatch(packages, package)})


def summary(fields, differences, here):
    """Lines, one a difference: the release, then each package that reaches
    bytes, then how many others differ, each way."""
    lines = []
    if fields.get("Build-Origin") != here:
        lines.append(f"the release: {here} here, {fields.get('Build-Origin', 'none named')} the publisher's")
    if not recorded(fields):
        return lines + ["the packages: the buildinfo lists none installed"]
    others = {"only the publisher's": 0, "only here": 0, "of another version": 0}
    for package, (theirs, ours) in differences.items():
        way = "only here" if theirs is None else "only the publisher's" if ours is None else "of another version"
        if not kinds(package):
            others[way] += 1
            continue
        said = f"{ours} only here" if theirs is None else f"{theirs} only the publisher's" if ours is None \
            else f"{ours} here, {theirs} the publisher's"
        lines.append(f"{package}: {said}; it reaches {', '.join(kinds(package))}")
    if any(others.values()):
        lines.append("and of the other packages, " + ", ".join(f"{count} {way}" for way, count in others.items() if count))
    return lines
