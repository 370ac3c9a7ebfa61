#!/usr/bin/env python3
"""Reads a GNU ld link map (-Wl,-Map) of a Windows program.

  link_map.py top MAP [N]     the N (default 15) biggest contributors to the linked image:
                              archive members whole, the program's own code by function
  link_map.py members MAP     every archive member linked in, with the symbol that pulled it
  link_map.py unwanted MAP    the C++ runtime's stream, locale and demangler members linked in,
                              with what pulled them; exits 1 if there is any
"""
import collections
import re
import subprocess
import sys

# Pieces of libstdc++ that a program without iostreams, locales or a verbose terminate handler
# never needs; a cow-, cxx11- or ltN- prefix marks another build of the same source.
UNWANTED_MEMBER = re.compile(
    r"^(?:(?:cow|cxx11|lt\d+)-)*"
    r"(?:ios|iostream|istream|ostream|sstream|fstream|streambuf|strstream|locale|wlocale|"
    r"c\+\+locale|localename|codecvt|ctype|collate|messages|monetary|numeric|time|globals_io|"
    r"basic_file|cp-demangle|vterminate)[-_.]")

# " .text$_ZN2fw5TForm4ShowEv" alone on its line (long names), or followed by address, size, file.
SECTION = re.compile(r"^ (\.[^\s]+)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(.+))?$")
CONTINUATION = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(.+)$")
ARCHIVE_MEMBER = re.compile(r"([^/\s]+\.a)\(([^)]+)\)$")


def input_sections(path):
    """(section name, size, input file) of every input section placed in the image."""
    with open(path, encoding="utf-8", errors="replace") as lines:
        in_memory_map = False
        pending = None
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("Linker script and memory map"):
                in_memory_map = True
                continue
            if not in_memory_map:
                continue
            if pending:
                match = CONTINUATION.match(line)
                if match:
                    yield pending, int(match.group(2), 16), match.group(3).strip()
                pending = None
                continue
            match = SECTION.match(line)
            if not match:
                continue
            name, _, size, source = match.groups()
            if size is None:
                pending = name
            else:
                yield name, int(size, 16), source.strip()


def demangle(names):
    if not names:
        return {}
    try:
        out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True,
                             text=True, check=True).stdout.splitlines()
    except (OSError, subprocess.CalledProcessError):
        return {name: name for name in names}
    return dict(zip(names, out))


def contributor(section, source):
    """An archive member is one contributor; the program's own objects count by function."""
    member = ARCHIVE_MEMBER.search(source)
    if member:
        return f"{member.group(1)}({member.group(2)})", None
    symbol = section.split("$", 1)[1] if "$" in section else None
    if symbol and symbol.startswith("_Z"):
        return None, symbol
    kind = section.split("$", 1)[0]
    where = re.sub(r".*/", "", source)
    if where.endswith(".ltrans.o"):
        where = "the program's code"
    return f"{kind} of {where}", None


def top(path, count):
    totals = collections.Counter()
    own = collections.Counter()
    whole = 0
    for section, size, source in input_sections(path):
        if section.startswith((".debug", ".stab")) or size == 0:
            continue
        whole += size
        name, symbol = contributor(section, source)
        if symbol:
            own[symbol] += size
        else:
            totals[name] += size
    for symbol, name in demangle(list(own)).items():
        totals[f"{name}  [own code]"] += own[symbol]
    print(f"{whole / 1024:.1f} KiB of sections in the image; the biggest contributors:")
    for name, size in totals.most_common(count):
        print(f"  {size / 1024:7.1f} KiB  {name}")
    print(f"  {sum(own.values()) / 1024:7.1f} KiB  all of the program's own functions together")


def members(path):
    """(archive(member), file that pulled it, symbol) from the map's first section."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as lines:
        started = False
        member = None
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("Archive member included"):
                started = True
                continue
            if not started:
                continue
            if not line.strip():
                if found or member:
                    break
                continue
            if not line.startswith(" "):
                match = re.match(r"^(\S+)(?:\s+(\S+) \((.*)\))?$", line)
                member = match.group(1) if match else line
                if match and match.group(2):
                    found.append((member, match.group(2), match.group(3)))
                    member = None
            elif member:
                match = re.match(r"^\s+(\S+) \((.*)\)$", line)
                if match:
                    found.append((member, match.group(1), match.group(2)))
                member = None
    short = lambda path_: re.sub(r".*/", "", path_)
    return [(short(m), short(by), symbol) for m, by, symbol in found]


def unwanted(path):
    bad = []
    for member, by, symbol in members(path):
        match = ARCHIVE_MEMBER.search(member)
        if match and match.group(1) == "libstdc++.a" and UNWANTED_MEMBER.match(match.group(2)):
            bad.append((member, by, symbol))
    for member, by, symbol in bad:
        print(f"{member} linked in, pulled by {by} for {symbol}")
    return 1 if bad else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "top":
        top(argv[2], int(argv[3]) if len(argv) > 3 else 15)
        return 0
    if len(argv) == 3 and argv[1] == "members":
        for member, by, symbol in members(argv[2]):
            print(f"{member}  <- {by} ({symbol})")
        return 0
    if len(argv) == 3 and argv[1] == "unwanted":
        return unwanted(argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
