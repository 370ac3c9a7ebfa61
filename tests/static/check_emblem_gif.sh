#!/usr/bin/env bash
# The About box's emblem as the program embeds it: a GIF89a of 123 x 150 pixels with a
# 256-colour global table and exactly one interlaced image, whose graphic control marks colour
# 255 as transparent; its data decodes to one index per pixel, 255 around the shield only.
set -euo pipefail
gif=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tarvo/res/emblem.gif
python3 - "$gif" <<'PY'
import struct
import sys

data = open(sys.argv[1], "rb").read()
failures = []
def expect(what, actual, wanted):
    if actual != wanted:
        failures.append(f"{what} is {actual!r}, wanted {wanted!r}")

def lzw_decode(stream, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, table, previous, size = [], None, None, min_size + 1
    bits = [(stream[i // 8] >> (i % 8)) & 1 for i in range(8 * len(stream))]
    position = 0
    while True:
        if position + size > len(bits):
            sys.exit("FAIL: the image data ends before its end code")
        code = sum(bit << k for k, bit in enumerate(bits[position:position + size]))
        position += size
        if code == clear:
            table, previous, size = [[i] for i in range(clear)] + [None, None], None, min_size + 1
            continue
        if code == end:
            return out
        if table is None:
            sys.exit("FAIL: the image data does not start with a clear code")
        if code < len(table) and table[code] is not None:
            entry = table[code]
            if previous is not None and len(table) < 4096:
                table.append(previous + entry[:1])
        elif code == len(table) and previous is not None:
            entry = previous + previous[:1]
            table.append(entry)
        else:
            sys.exit(f"FAIL: code {code} is not in the table of {len(table)} entries")
        out += entry
        previous = entry
        if len(table) == 1 << size and size < 12:
            size += 1

def sub_blocks(o):  # (bytes, offset after the terminator)
    chunks = []
    while data[o]:
        chunks.append(data[o + 1:o + 1 + data[o]])
        o += 1 + data[o]
    return b"".join(chunks), o + 1

expect("signature", data[:6], b"GIF89a")
width, height, flags, _, _ = struct.unpack_from("<HHBBB", data, 6)
expect("screen size", (width, height), (123, 150))
expect("global colour table", bool(flags & 0x80), True)
expect("global colour table entries", 2 << (flags & 7), 256)
o = 13 + (3 * (2 << (flags & 7)) if flags & 0x80 else 0)

images, control, transparent = [], None, None
while o < len(data) and data[o] != 0x3B:
    if data[o] == 0x21:
        label = data[o + 1]
        body, o = sub_blocks(o + 2)
        if label == 0xF9:
            control = body
    elif data[o] == 0x2C:
        left, top, w, h, image_flags = struct.unpack_from("<HHHHB", data, o + 1)
        o += 10
        if image_flags & 0x80:
            o += 3 * (2 << (image_flags & 7))
        min_size = data[o]
        stream, o = sub_blocks(o + 1)
        images.append(((left, top, w, h), image_flags, control, lzw_decode(stream, min_size)))
        control = None
    else:
        sys.exit(f"FAIL: unknown block {data[o]:#04x} at offset {o}")
expect("trailer", data[o:], b"\x3B")

expect("image frames", len(images), 1)
if images:
    place, image_flags, control, pixels = images[0]
    expect("image place and size", place, (0, 0, 123, 150))
    expect("interlaced", bool(image_flags & 0x40), True)
    expect("local colour table", bool(image_flags & 0x80), False)
    expect("graphic control before the image", control is not None and len(control), 4)
    if control and len(control) == 4:
        expect("transparency flag", control[0] & 1, 1)
        expect("transparent index", control[3], 255)
    expect("decoded pixels", len(pixels), 123 * 150)
    if len(pixels) == 123 * 150:
        passes = [r for start, step in ((0, 8), (4, 8), (2, 4), (1, 2))
                  for r in range(start, 150, step)]
        rows = {r: pixels[123 * n:123 * (n + 1)] for n, r in enumerate(passes)}
        at = lambda x, y: rows[y][x]
        for x, y in [(0, 0), (122, 0), (0, 149), (122, 149), (61, 149), (0, 75), (122, 75)]:
            expect(f"index at the corner or edge ({x}, {y})", at(x, y), 255)
        for x, y in [(61, 75), (61, 12), (10, 40), (112, 40), (61, 135)]:
            if at(x, y) == 255:
                failures.append(f"({x}, {y}) inside the shield is transparent")
        # Rows in their place: the shield has no hole, so each column is one run of opaque pixels.
        for x in range(123):
            opaque = [y for y in range(150) if at(x, y) != 255]
            if opaque and len(opaque) != opaque[-1] - opaque[0] + 1:
                failures.append(f"column {x} has transparent pixels inside the shield")

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print(f"emblem.gif: {len(data)} bytes, 123 x 150, one interlaced frame, index 255 transparent")
PY
