#!/usr/bin/env bash
# scripts/package on the built files, twice, from inputs with different file times:
# - both runs give the same bytes, the sums printed are those of the files written, and the
#   programs carry no link time;
# - the zip is named after tarvo.exe's file version and holds one folder lumio-panel-<version>/
#   with exactly the two programs as built, the two guides and SHA256SUMS.txt, in a fixed order,
#   every entry dated SOURCE_DATE_EPOCH; sha256sum -c accepts the sums file, which has CR LF
#   line ends. The version resources in it are the build's: tarvo.exe carries the project's
#   version in its fixed part and its strings, in a Russian resource, edgewatch.dll the one of
#   its own resource;
# - the installer is a 32-bit Windows program named after the version, whose version resource
#   names the product and version in English and Russian.
set -euo pipefail
: "${LUMIO_BIN:?}" "${LUMIO_VERSION:?}"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export SOURCE_DATE_EPOCH=1234567890   # 2009-02-13 23:31:30 UTC
bash "$root/scripts/package" --bin "$LUMIO_BIN" --out "$work/first" >"$work/first.sums"
mkdir "$work/bin"
cp "$LUMIO_BIN/tarvo.exe" "$LUMIO_BIN/edgewatch.dll" "$LUMIO_BIN/uninstall.exe" "$work/bin/"
touch -d '2001-01-01 12:00' "$work/bin"/*
bash "$root/scripts/package" --bin "$work/bin" --out "$work/second" >"$work/second.sums"

mkdir "$work/unpacked"
python3 - "$root/scripts" "$work" "$LUMIO_BIN" "$LUMIO_VERSION" "$SOURCE_DATE_EPOCH" <<'PY'
import hashlib
import os
import struct
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, sys.argv[1])
from pe_version import read_version

work, bin_dir, version, epoch = sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
folder = f"lumio-panel-{version}"
unpacked = os.path.join(work, "unpacked")
failures = []
def expect(what, actual, wanted):
    if actual != wanted:
        failures.append(f"{what}: {actual!r}, wanted {wanted!r}")

def read(path):
    with open(path, "rb") as f:
        return f.read()

def printed_sums(run):  # {file name: digest} of scripts/package's output
    sums = {}
    for line in read(os.path.join(work, f"{run}.sums")).decode().splitlines():
        digest, path = line.split("  ", 1)
        expect(f"{run} run: {path} is in its output folder", os.path.dirname(path),
               os.path.join(work, run))
        sums[os.path.basename(path)] = digest
    return sums

zip_name, setup_name = f"{folder}-win32.zip", f"{folder}-setup.exe"
first, second = printed_sums("first"), printed_sums("second")
expect("files written", sorted(os.listdir(os.path.join(work, "first"))),
       sorted([zip_name, setup_name]))
expect("files whose sums are printed", sorted(first), sorted([zip_name, setup_name]))
for name, digest in first.items():
    expect(f"printed SHA-256 of {name}",
           hashlib.sha256(read(os.path.join(work, "first", name))).hexdigest(), digest)
    expect(f"{name} of a second run, from files of other times", second.get(name), digest)

def pe_header(path):  # (machine, time stamp)
    data = read(path)
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    expect(f"{os.path.basename(path)} is a PE file", data[pe:pe + 4], b"PE\0\0")
    return struct.unpack_from("<H4xI", data, pe + 4)

zip_path = os.path.join(work, "first", zip_name)
names = ["tarvo.exe", "edgewatch.dll", "readme-ru.txt", "readme-en.txt", "SHA256SUMS.txt"]
with zipfile.ZipFile(zip_path) as archive:
    expect("bad entries", archive.testzip(), None)
    expect("entries, in order", archive.namelist(),
           [f"{folder}/"] + [f"{folder}/{name}" for name in names])
    for info in archive.infolist():
        expect(f"{info.filename}'s time", info.date_time, time.gmtime(epoch)[:6])
    archive.extractall(unpacked)
unpacked = os.path.join(unpacked, folder)

for program in ["tarvo.exe", "edgewatch.dll"]:
    path = os.path.join(unpacked, program)
    expect(f"{program} is the built file", read(path) == read(os.path.join(bin_dir, program)), True)
    expect(f"{program}'s version resource", read_version(path),
           read_version(os.path.join(bin_dir, program)))
    expect(f"{program}'s machine and link time", pe_header(path), (0x14C, 0))

tarvo = read_version(os.path.join(unpacked, "tarvo.exe"))
for field in ["fixed.FileVersion", "fixed.ProductVersion", "FileVersion", "ProductVersion"]:
    expect(f"tarvo.exe {field}", tarvo.get(field), version)
expect("tarvo.exe's version resource language", tarvo.get("Languages"), "0419")
edgewatch = read_version(os.path.join(unpacked, "edgewatch.dll"))
expect("edgewatch.dll FileVersion", edgewatch.get("FileVersion"),
       edgewatch.get("fixed.FileVersion"))

sums_text = read(os.path.join(unpacked, "SHA256SUMS.txt"))
expect("SHA256SUMS.txt has only CR LF line ends", sums_text.count(b"\n"), sums_text.count(b"\r\n"))
expect("names in SHA256SUMS.txt",
       [line.split("  ", 1)[-1] for line in sums_text.decode("ascii").splitlines()], names[:-1])
check = subprocess.run(["sha256sum", "-c", "--strict", "SHA256SUMS.txt"], cwd=unpacked,
                       capture_output=True, text=True)
expect(f"sha256sum -c SHA256SUMS.txt ({check.stdout.strip()} {check.stderr.strip()})",
       check.returncode, 0)

for guide in ["readme-ru.txt", "readme-en.txt"]:
    text = read(os.path.join(unpacked, guide))
    expect(f"{guide} starts with a byte order mark", text[:3], b"\xef\xbb\xbf")
    expect(f"{guide} has only CR LF line ends", text.count(b"\n"), text.count(b"\r\n"))
    body = text[3:].decode("utf-8")
    for needle in ["HKEY_CURRENT_USER\\Software\\Norvane Programs\\LumioPanel\\1.0\\Buttons",
                   "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "LumioPanel",
                   "tarvo.exe", "edgewatch.dll", setup_name, zip_name]:
        expect(f"{guide} names {needle}", needle in body, True)

setup_path = os.path.join(work, "first", setup_name)
expect("the installer's machine", pe_header(setup_path)[0], 0x14C)
setup = read_version(setup_path)
for field, wanted in [("fixed.FileVersion", version), ("fixed.ProductVersion", version),
                      ("FileVersion", version), ("ProductVersion", version),
                      ("ProductName", "Lumio Panel"), ("CompanyName", "Norvane Programs"),
                      ("OriginalFilename", setup_name), ("Languages", "0409 0419")]:
    expect(f"installer {field}", setup.get(field), wanted)

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print(f"{zip_name}: {len(names)} files in {folder}/, sums and versions hold; {setup_name}: "
      f"version {setup['FileVersion']}; both the same from a second run")
PY
