#!/usr/bin/env bash
# scripts/package on the built files: the zip is named after tarvo.exe's file version and holds
# exactly the two programs as built, the two guides and SHA256SUMS.txt, whose sums hold. The
# version resources in it are the build's: tarvo.exe carries the project's version in its fixed
# part and its strings, in a Russian resource, edgewatch.dll the one of its own resource.
set -euo pipefail
: "${LUMIO_BIN:?}" "${LUMIO_VERSION:?}"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

zip=$(bash "$root/scripts/package" --bin "$LUMIO_BIN" --out "$work/dist")
mkdir "$work/unpacked"
python3 - "$root/scripts" "$zip" "$work/unpacked" "$LUMIO_BIN" "$LUMIO_VERSION" <<'PY'
import hashlib
import os
import sys
import zipfile

sys.path.insert(0, sys.argv[1])
from pe_version import read_version

zip_path, unpacked, bin_dir, version = sys.argv[2:]
failures = []
def expect(what, actual, wanted):
    if actual != wanted:
        failures.append(f"{what}: {actual!r}, wanted {wanted!r}")

expect("zip name", os.path.basename(zip_path), f"lumio-panel-{version}-win32.zip")
with zipfile.ZipFile(zip_path) as archive:
    expect("bad entries", archive.testzip(), None)
    expect("files", sorted(archive.namelist()),
           sorted(["tarvo.exe", "edgewatch.dll", "readme-ru.txt", "readme-en.txt",
                   "SHA256SUMS.txt"]))
    archive.extractall(unpacked)

def read(name, folder=unpacked):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()

for program in ["tarvo.exe", "edgewatch.dll"]:
    expect(f"{program} is the built file", read(program) == read(program, bin_dir), True)
    expect(f"{program}'s version resource", read_version(os.path.join(unpacked, program)),
           read_version(os.path.join(bin_dir, program)))

tarvo = read_version(os.path.join(unpacked, "tarvo.exe"))
for field in ["fixed.FileVersion", "fixed.ProductVersion", "FileVersion", "ProductVersion"]:
    expect(f"tarvo.exe {field}", tarvo.get(field), version)
expect("tarvo.exe's version resource language", tarvo.get("Languages"), "0419")
edgewatch = read_version(os.path.join(unpacked, "edgewatch.dll"))
expect("edgewatch.dll FileVersion", edgewatch.get("FileVersion"),
       edgewatch.get("fixed.FileVersion"))

sums = {}
for line in read("SHA256SUMS.txt").decode("ascii").splitlines():
    digest, name = line.split("  ", 1)
    sums[name] = digest
expect("names in SHA256SUMS.txt", sorted(sums),
       sorted(["tarvo.exe", "edgewatch.dll", "readme-ru.txt", "readme-en.txt"]))
for name, digest in sums.items():
    expect(f"SHA-256 of {name}", hashlib.sha256(read(name)).hexdigest(), digest)

for guide in ["readme-ru.txt", "readme-en.txt"]:
    text = read(guide)
    expect(f"{guide} starts with a byte order mark", text[:3], b"\xef\xbb\xbf")
    expect(f"{guide} has only CR LF line ends", text.count(b"\n"), text.count(b"\r\n"))
    body = text[3:].decode("utf-8")
    for needle in ["HKEY_CURRENT_USER\\Software\\Norvane Programs\\LumioPanel\\1.0\\Buttons",
                   "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "LumioPanel",
                   "tarvo.exe", "edgewatch.dll"]:
        expect(f"{guide} names {needle}", needle in body, True)

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print(f"{os.path.basename(zip_path)}: {len(sums) + 1} files, sums and versions hold "
      f"(tarvo.exe {version}, edgewatch.dll {edgewatch['FileVersion']})")
PY
