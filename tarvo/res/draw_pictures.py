#!/usr/bin/env python3
"""Draws the program's pictures and writes them beside this script.

    emblem.gif   the About box's shield, 123 x 150, 256 colours, index 255 transparent
    gear.ico     the settings window's icon, 32 x 32, 16 colours
    folder.bmp   the browse button's glyph, 16 x 16 on magenta
    ok.bmp       the OK buttons' check mark, 16 x 16 on magenta
    cancel.bmp   the cancel button's cross, 16 x 16 on magenta

Standard library only; the output is the same bytes on every run. Run it after changing a
picture and commit the files it writes: the build uses them as they are.
"""
import math
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent

MAGENTA = (255, 0, 255)
# The button face that anti-aliased edges fade to where the picture's background is keyed out.
FACE = (236, 236, 236)


# --- Shapes as signed distances (negative inside), in pixels; pixel (i, j) covers [i, i + 1).

def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def capsule(x, y, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) - r


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def smooth_union(a, b, k):
    h = max(0.0, min(1.0, 0.5 + 0.5 * (b - a) / k))
    return b + (a - b) * h - k * h * (1.0 - h)


def gradient(sdf, x, y, e=0.25):
    gx = sdf(x + e, y) - sdf(x - e, y)
    gy = sdf(x, y + e) - sdf(x, y - e)
    n = math.hypot(gx, gy) or 1.0
    return gx / n, gy / n


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def render(width, height, shade, n=4):
    """Supersamples shade(x, y) -> colour or None (outside); rows of (colour, coverage)."""
    offsets = [(i + 0.5) / n for i in range(n)]
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            total, hits = [0.0, 0.0, 0.0], 0
            for oy in offsets:
                for ox in offsets:
                    c = shade(i + ox, j + oy)
                    if c is not None:
                        hits += 1
                        total = [t + v for t, v in zip(total, c)]
            colour = tuple(t / hits for t in total) if hits else None
            row.append((colour, hits / (n * n)))
        rows.append(row)
    return rows


def flatten(rows, background, keep=0.35):
    """Fades edge pixels towards the background they will stand on; None where mostly outside."""
    return [[tuple(round(v) for v in mix(background, colour, coverage))
             if coverage >= keep else None
             for colour, coverage in row] for row in rows]


# --- The emblem: a gold-rimmed blue shield carrying a lit lamp whose filament is an L.

EW, EH = 123, 150
ECX = EW / 2
SHIELD_HW = 58.0              # half width
SHIELD_TOP, SHIELD_DIP = 4.0, 6.0  # corners' top; how far the top edge sinks in the middle
SHIELD_WAIST = 62.0           # where the sides start to curve in
SHIELD_TIP = 146.5            # the point at the bottom
# Each side's lower arc: a circle through the waist, tangent to the side, reaching the tip.
_DROP = SHIELD_TIP - SHIELD_WAIST
SHIELD_R = (_DROP * _DROP + SHIELD_HW * SHIELD_HW) / (2 * SHIELD_HW)

BULB = (ECX, 57.0, 21.0)      # centre and radius of the glass ball
LIGHT = (-0.55, -0.835)       # towards the light: from the upper left


def shield(x, y):
    dx = x - ECX
    u = min(1.0, abs(dx) / SHIELD_HW)
    top = SHIELD_TOP + SHIELD_DIP * (1.0 - u * u)
    d = max(top - y, abs(dx) - SHIELD_HW)
    if y > SHIELD_WAIST:
        centre = SHIELD_HW - SHIELD_R  # of the arc on the far side
        d = max(d, math.hypot(abs(dx) - centre, y - SHIELD_WAIST) - SHIELD_R)
    return d


def bulb_glass(x, y):
    cx, cy, r = BULB
    ball = circle(x, y, cx, cy, r)
    neck = rounded_box(x, y, cx, cy + 25.0, 9.5, 7.0, 2.0)
    return smooth_union(ball, neck, 9.0)


def screw(x, y):
    return rounded_box(x, y, ECX, 93.5, 11.0, 9.5, 2.5)


def contact(x, y):
    return rounded_box(x, y, ECX, 105.0, 5.0, 3.2, 2.2)


FILAMENT = [(ECX - 7.5, 45.0), (ECX - 7.5, 64.0), (ECX + 8.0, 64.0)]
WIRES = [((ECX - 7.5, 64.0), (ECX - 4.0, 84.0)), ((ECX + 8.0, 64.0), (ECX + 4.0, 84.0))]


def rays(x, y):
    cx, cy, _ = BULB
    d = 1e9
    for k in range(9):
        a = math.pi + k * math.pi / 8
        inner = 28.0 if k % 2 == 0 else 29.5
        outer = 38.5 if k % 2 == 0 else 34.5
        ca, sa = math.cos(a), math.sin(a)
        d = min(d, capsule(x, y, cx + inner * ca, cy + inner * sa,
                           cx + outer * ca, cy + outer * sa, 1.9))
    return d


def emblem_shade(x, y):
    d = shield(x, y)
    if d > 0:
        return None
    if d > -2.2:
        return (18, 26, 66)                  # outer edge
    if d > -8.2:                             # the gold rim, a rounded ridge lit from the upper left
        gx, gy = gradient(shield, x, y)
        t = (d + 8.2) / 6.0                  # 0 at the inner edge, 1 at the outer
        tilt = -math.cos(math.pi * t)
        light = 0.5 + 0.5 * tilt * (gx * LIGHT[0] + gy * LIGHT[1])
        return mix((146, 96, 18), (255, 238, 160), light)
    if d > -9.4:
        return (24, 34, 86)                  # the rim's inner line

    cx, cy, _ = BULB
    # The field: deep blue, lighter at the top, with the lamp's warm light around the bulb.
    colour = mix((60, 116, 206), (10, 26, 92), (y - 10.0) / 130.0)
    sheen = 78.0 - 0.55 * (x - ECX) - y     # a faint sheen over the upper left, soft at its edge
    colour = mix(colour, (255, 255, 255), 0.08 * max(0.0, min(1.0, sheen / 6.0)))
    glow = math.exp(-(math.hypot(x - cx, y - cy) / 34.0) ** 2)
    colour = tuple(min(255.0, c + g * glow) for c, g in zip(colour, (190, 150, 70)))

    if rays(x, y) < 0:
        return mix((255, 204, 64), (255, 246, 190), 1.0 - math.hypot(x - cx, y - cy) / 44.0)

    g = bulb_glass(x, y)
    if g < 0:
        if g > -1.6:
            return (176, 112, 12)            # the glass's outline
        # Hot white in the upper middle, deep yellow at the edge.
        r = math.hypot(x - cx + 3.0, y - cy + 4.0) / 26.0
        colour = mix((255, 253, 228), (255, 190, 40), r * r)
        highlight = rounded_box(0.8 * (x - cx + 10.0) + 0.6 * (y - cy + 8.0),
                                -0.6 * (x - cx + 10.0) + 0.8 * (y - cy + 8.0),
                                0.0, 0.0, 2.2, 5.0, 2.2)
        if highlight < 0:
            colour = mix(colour, (255, 255, 255), 0.85)
        for a, b in WIRES:
            if capsule(x, y, *a, *b, 0.75) < 0:
                colour = (150, 100, 30)
        if min(capsule(x, y, *FILAMENT[0], *FILAMENT[1], 2.3),
               capsule(x, y, *FILAMENT[1], *FILAMENT[2], 2.3)) < 0:
            colour = (214, 74, 8)
        return colour

    s = screw(x, y)
    if s < 0:
        if s > -1.3:
            return (44, 44, 58)
        across = (x - ECX) / 11.0            # a cylinder lit from the left
        colour = mix((245, 245, 250), (96, 98, 116), (across + 0.55) ** 2 / 2.4)
        if (y - 84.0 + 0.3 * (x - ECX)) % 4.6 < 1.4:  # the thread
            colour = mix(colour, (40, 40, 56), 0.55)
        return colour
    c = contact(x, y)
    if c < 0:
        return (52, 50, 64) if c > -1.2 else (92, 84, 70)
    return colour


def median_cut(counts, size):
    """A palette of at most `size` colours for the colour -> pixel count table."""
    boxes = [sorted(counts.items())]
    while len(boxes) < size:
        def spread(box):
            return max(max(c[k] for c, _ in box) - min(c[k] for c, _ in box) for k in range(3))
        splittable = [b for b in boxes if len(b) > 1]
        if not splittable:
            break
        box = max(splittable, key=lambda b: (spread(b) * sum(n for _, n in b), b[0][0]))
        boxes.remove(box)
        axis = max(range(3), key=lambda k: max(c[k] for c, _ in box) - min(c[k] for c, _ in box))
        box.sort(key=lambda item: (item[0][axis], item[0]))
        half, seen, cut = sum(n for _, n in box) / 2, 0, 1
        for index, (_, n) in enumerate(box[:-1]):
            seen += n
            cut = index + 1
            if seen >= half:
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(round(sum(c[k] * n for c, n in box) / total) for k in range(3)))
    return sorted(set(palette))


def nearest(colour, palette):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, palette[i])))


def draw_emblem():
    pixels = flatten(render(EW, EH, emblem_shade), FACE)
    counts = {}
    for row in pixels:
        for c in row:
            if c is not None:
                counts[c] = counts.get(c, 0) + 1
    palette = median_cut(counts, 255)
    lookup = {c: nearest(c, palette) for c in sorted(counts)}
    indices = [[255 if c is None else lookup[c] for c in row] for row in pixels]
    palette += [(0, 0, 0)] * (255 - len(palette)) + [FACE]
    return palette, indices


# --- GIF89a: one interlaced frame, a 256-colour global table, index 255 transparent.

def lzw(indices, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, buffer, bits = bytearray(), 0, 0
    code_size = min_code_size + 1

    def emit(code):
        nonlocal buffer, bits
        buffer |= code << bits
        bits += code_size
        while bits >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            bits -= 8

    def reset():
        return {}, end + 1

    table, next_code = reset()
    emit(clear)
    prefix = None
    for value in indices:
        if prefix is None:
            prefix = value
            continue
        known = table.get((prefix, value))
        if known is not None:
            prefix = known
            continue
        emit(prefix)
        if next_code < 4096:
            table[(prefix, value)] = next_code
            next_code += 1
            # A decoder grows its codes one entry later than this table does.
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table, next_code = reset()
            code_size = min_code_size + 1
        prefix = value
    if prefix is not None:
        emit(prefix)
        # The decoder adds an entry for that last code too before it reads the end code.
        if next_code == (1 << code_size) and code_size < 12:
            code_size += 1
    emit(end)
    if bits:
        out.append(buffer & 0xFF)
    return bytes(out)


def interlaced(rows):
    order = []
    for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)):
        order += range(start, len(rows), step)
    return [rows[r] for r in order]


def gif(palette, rows, transparent):
    height, width = len(rows), len(rows[0])
    data = lzw([v for row in interlaced(rows) for v in row])
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                      for i in range(0, len(data), 255))
    return (b"GIF89a"
            + struct.pack("<HHBBB", width, height, 0xF7, transparent, 0)
            + b"".join(bytes(c) for c in palette)
            + struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x01, 0, transparent, 0)
            + struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0x40)
            + bytes([8]) + blocks + b"\x00"
            + b"\x3B")


# --- The gear: 16 colours, light from the upper left.

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, DARK_GREY, LIGHT_GREY, WHITE = 0, 8, 7, 15

GEAR_TEETH = 8
GEAR_TIP, GEAR_ROOT, GEAR_HOLE = 14.8, 11.0, 4.6


def gear(x, y):
    dx, dy = x - 16.0, y - 16.0
    step = 2 * math.pi / GEAR_TEETH
    a = math.atan2(dy, dx) + step / 2  # teeth between the axes: each looks the same on the grid
    a -= step * round(a / step)
    r = math.hypot(dx, dy)
    tx, ty = r * math.cos(a), r * math.sin(a)  # rotated so that the nearest tooth lies on +x
    tooth = max(rounded_box(tx, ty, GEAR_TIP / 2, 0.0, GEAR_TIP / 2, 2.7, 0.8), r - GEAR_TIP)
    body = min(r - GEAR_ROOT, tooth)
    return max(body, GEAR_HOLE - r)


def gear_colour(x, y):
    """The colour index at a pixel centre: a black outline, then a bevel lit from the upper left."""
    d = min(gear(x, y), -0.01)
    gx, gy = gradient(gear, x, y)
    facing = gx * LIGHT[0] + gy * LIGHT[1]  # > 0 where an edge faces the light
    if d > -0.8:
        return BLACK
    if d > -1.8 and abs(facing) > 0.25:
        return WHITE if facing > 0 else DARK_GREY
    return LIGHT_GREY


def draw_gear():
    rows = render(32, 32, lambda x, y: (0, 0, 0) if gear(x, y) <= 0 else None)
    return [[gear_colour(i + 0.5, j + 0.5) if coverage >= 0.5 else None
             for i, (_, coverage) in enumerate(row)] for j, row in enumerate(rows)]


def ico(rows):
    height, width = len(rows), len(rows[0])
    xor = b"".join(bytes((row[i] or 0) << 4 | (row[i + 1] or 0) for i in range(0, width, 2))
                   for row in reversed(rows))
    # A set bit lets the screen show through; a row of 32 pixels is one big-endian 32-bit word.
    mask_row = lambda row: sum(1 << (31 - i) for i, v in enumerate(row) if v is None)
    mask = b"".join(struct.pack(">I", mask_row(row)) for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    image = header + colours + xor + mask
    return (struct.pack("<HHH", 0, 1, 1)
            + struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 22)
            + image)


# --- The 16 x 16 glyphs on magenta.

FOLDER = """
................
................
.kkkkk..........
kwddddkkkkkkk...
kdbbbbbbbbbbbk..
kdbbbbbbbbbbbk..
kdbbbkkkkkkkkkkk
kdbbkwwwwwwwwwwk
kdbbkyyyyyyyyyk.
kdbkyyyyyyyyyyk.
kdbkyyyyyyyyyk..
kdkyyyyyyyyyyk..
kdkyyyyyyyyyk...
kkyyyyyyyyyyk...
kkkkkkkkkkkk....
................
"""
FOLDER_COLOURS = {".": MAGENTA, "k": (122, 86, 0), "d": (255, 236, 150), "b": (226, 176, 40),
                  "w": (255, 246, 196), "y": (255, 214, 84)}


def pixel_art(picture, colours):
    return [[colours[c] for c in line] for line in picture.strip().splitlines()]


def stroked(strokes, edge, core, width):
    """Round strokes, dark at their edges, faded towards the button face where they end."""
    def shade(x, y):
        d = min(capsule(x, y, *a, *b, width / 2) for a, b in strokes)
        return mix(edge, core, -d / 1.3) if d <= 0 else None
    return [[c or MAGENTA for c in row] for row in flatten(render(16, 16, shade), FACE)]


def draw_ok():
    return stroked([((3.0, 8.8), (6.4, 12.2)), ((6.4, 12.2), (12.9, 4.0))],
                   (0, 96, 0), (44, 178, 44), 3.8)


def draw_cancel():
    return stroked([((4.2, 4.2), (11.8, 11.8)), ((11.8, 4.2), (4.2, 11.8))],
                   (128, 0, 0), (226, 40, 32), 3.2)


def bmp(rows):
    height, width = len(rows), len(rows[0])
    stride = (3 * width + 3) & ~3
    pixels = b"".join(b"".join(bytes((b, g, r)) for r, g, b in row).ljust(stride, b"\0")
                      for row in reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    return struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info)) \
        + info + pixels


def main():
    palette, indices = draw_emblem()
    outputs = {
        "emblem.gif": gif(palette, indices, 255),
        "gear.ico": ico(draw_gear()),
        "folder.bmp": bmp(pixel_art(FOLDER, FOLDER_COLOURS)),
        "ok.bmp": bmp(draw_ok()),
        "cancel.bmp": bmp(draw_cancel()),
    }
    for name, data in outputs.items():
        (HERE / name).write_bytes(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
