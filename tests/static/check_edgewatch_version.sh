#!/usr/bin/env bash
# edgewatch.dll's version resource: Russian (0x0419, code page 1251), file version 1.0.0.138 in
# the fixed part and the strings, product-version string 1.0.0.0, empty FileDescription and
# LegalTrademarks.
set -euo pipefail
python3 - "$LUMIO_BIN/edgewatch.dll" <<'PY'
import struct
import sys

data = open(sys.argv[1], "rb").read()
u16 = lambda o: struct.unpack_from("<H", data, o)[0]
u32 = lambda o: struct.unpack_from("<I", data, o)[0]

pe = u32(0x3C)
sections, optional_size = u16(pe + 6), u16(pe + 20)
optional = pe + 24
directories = optional + (96 if u16(optional) == 0x10B else 112)
resource_rva = u32(directories + 2 * 8)

def file_offset(rva):
    for s in range(optional + optional_size, optional + optional_size + 40 * sections, 40):
        virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from("<IIII", data, s + 8)
        if virtual_address <= rva < virtual_address + max(virtual_size, raw_size):
            return raw_offset + rva - virtual_address
    sys.exit(f"FAIL: RVA {rva:#x} is in no section")

root = file_offset(resource_rva)

def entries(directory):  # [(id, offset of the entry's target from the resource root)]
    named, ids = u16(root + directory + 12), u16(root + directory + 14)
    return [struct.unpack_from("<II", data, root + directory + 16 + 8 * i)
            for i in range(named + ids)]

failures = []
def expect(what, actual, wanted):
    if actual != wanted:
        failures.append(f"{what} is {actual!r}, wanted {wanted!r}")

versions = [target for ident, target in entries(0) if ident == 16]
if not versions:
    sys.exit("FAIL: no version resource")
(name_id, languages), = entries(versions[0] & 0x7FFFFFFF)
expect("version resource id", name_id, 1)
langs = entries(languages & 0x7FFFFFFF)
expect("languages", [ident for ident, _ in langs], [0x0419])
data_rva, data_size = struct.unpack_from("<II", data, root + langs[0][1])
block = file_offset(data_rva)

def node(o):  # VS_VERSIONINFO-style block: key, value offset, value length, children, end
    length, value_length, kind = u16(o), u16(o + 2), u16(o + 4)
    end_key = o + 6
    while u16(end_key):
        end_key += 2
    key = data[o + 6:end_key].decode("utf-16-le")
    value = (end_key + 2 + 3) & ~3
    value_bytes = value_length * 2 if kind == 1 else value_length
    children, child = [], (value + value_bytes + 3) & ~3
    while child < o + length:
        children.append(child)
        child = (child + u16(child) + 3) & ~3
    return key, value, value_bytes, children

key, fixed, fixed_size, children = node(block)
expect("root key", key, "VS_VERSION_INFO")
signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", data, fixed)
expect("fixed signature", hex(signature), hex(0xFEEF04BD))
dotted = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
expect("fixed file version", dotted(file_ms, file_ls), "1.0.0.138")
expect("fixed product version", dotted(product_ms, product_ls), "1.0.0.138")

strings, translation = {}, None
for child in children:
    child_key, _, _, grandchildren = node(child)
    if child_key == "StringFileInfo":
        tables = [node(t) for t in grandchildren]
        expect("string tables", [t[0] for t in tables], ["041904E3"])
        for s in tables[0][3]:
            s_key, s_value, s_bytes, _ = node(s)
            strings[s_key] = data[s_value:s_value + s_bytes].decode("utf-16-le").rstrip("\0")
    elif child_key == "VarFileInfo":
        for v in grandchildren:
            v_key, v_value, v_bytes, _ = node(v)
            if v_key == "Translation":
                translation = struct.unpack_from(f"<{v_bytes // 2}H", data, v_value)

expect("Translation", translation, (0x0419, 1251))
for name, wanted in [("FileVersion", "1.0.0.138"), ("ProductVersion", "1.0.0.0"),
                     ("FileDescription", ""), ("LegalTrademarks", "")]:
    expect(name, strings.get(name), wanted)

for failure in failures:
    print("FAIL:", failure)
if failures:
    sys.exit(1)
print("edgewatch.dll version resource:", ", ".join(f"{k}={v!r}" for k, v in strings.items()))
PY
