#!/usr/bin/env python3
"""Reads the version resource of a Windows program or library (PE file).

  pe_version.py FILE           every field, one "name=value" line each
  pe_version.py FILE NAME      one field's value, e.g. FileVersion

Fields: fixed.FileVersion and fixed.ProductVersion (the dotted numbers of the fixed part),
Languages (of the resource), StringTables, Translation (language/code page pairs) and every
string of the string table, by its own name.
"""
import struct
import sys

from pe_image import PeError, PeImage


class VersionError(Exception):
    pass


def read_version(path):
    try:
        image = PeImage(path)
    except PeError as error:
        raise VersionError(str(error)) from error
    data, u16, u32 = image.data, image.u16, image.u32
    resource_rva = image.directories[2][0] if len(image.directories) > 2 else 0

    def file_offset(rva):
        try:
            return image.offset(rva)
        except PeError as error:
            raise VersionError(str(error)) from error

    if not resource_rva:
        raise VersionError("no resources")
    root = file_offset(resource_rva)

    def entries(directory):  # [(id, offset of the entry's target from the resource root)]
        named, ids = u16(root + directory + 12), u16(root + directory + 14)
        return [struct.unpack_from("<II", data, root + directory + 16 + 8 * i)
                for i in range(named + ids)]

    versions = [target for ident, target in entries(0) if ident == 16]
    if not versions:
        raise VersionError("no version resource")
    names = entries(versions[0] & 0x7FFFFFFF)
    languages = entries(names[0][1] & 0x7FFFFFFF)
    data_rva, _ = struct.unpack_from("<II", data, root + languages[0][1])
    block = file_offset(data_rva)

    def node(o):  # VS_VERSIONINFO-style block: key, value offset, value bytes, children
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

    key, fixed, _, children = node(block)
    if key != "VS_VERSION_INFO":
        raise VersionError(f"root key {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from(
        "<6I", data, fixed)
    if signature != 0xFEEF04BD:
        raise VersionError(f"fixed signature {signature:#x}")
    dotted = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    fields = {
        "ResourceName": str(names[0][0]),
        "Languages": " ".join(f"{ident:04X}" for ident, _ in languages),
        "fixed.FileVersion": dotted(file_ms, file_ls),
        "fixed.ProductVersion": dotted(product_ms, product_ls),
    }
    tables = []
    for child in children:
        child_key, _, _, grandchildren = node(child)
        if child_key == "StringFileInfo":
            for table in grandchildren:
                table_key, _, _, strings = node(table)
                tables.append(table_key)
                for s in strings:
                    s_key, s_value, s_bytes, _ = node(s)
                    fields[s_key] = data[s_value:s_value + s_bytes].decode(
                        "utf-16-le").rstrip("\0")
        elif child_key == "VarFileInfo":
            for v in grandchildren:
                v_key, v_value, v_bytes, _ = node(v)
                if v_key == "Translation":
                    pairs = struct.unpack_from(f"<{v_bytes // 2}H", data, v_value)
                    fields["Translation"] = " ".join(
                        f"{pairs[i]:04X}/{pairs[i + 1]}" for i in range(0, len(pairs) - 1, 2))
    fields["StringTables"] = " ".join(tables)
    return fields


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        fields = read_version(argv[1])
    except (OSError, VersionError, struct.error) as error:
        print(f"{argv[1]}: {error}", file=sys.stderr)
        return 1
    if len(argv) == 3:
        if argv[2] not in fields:
            print(f"{argv[1]}: no field {argv[2]}", file=sys.stderr)
            return 1
        print(fields[argv[2]])
    else:
        for name, value in fields.items():
            print(f"{name}={value}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
