#!/usr/bin/env python3
"""Lists and checks the delay-load import tables of a Windows program (PE file).

  pe_delay_imports.py FILE [--exports DIR]

Prints one line per delay-loaded function: "DLL FUNCTION ok" or "DLL FUNCTION FAULT: why", and
exits 1 if any entry is at fault: an address slot that is null or points anywhere but at its
own load stub (the code that calls the delay-load helper for that very slot), or, with
--exports, a name that DIR/<dll> does not export.

GNU ld does not fill the delay import data directory, so the descriptors are found by their
shape: RVA-based attributes, a DLL name, and module handle, address table and name table RVAs
inside the image.
"""
import struct
import sys
from pathlib import Path

from pe_image import PeError, PeImage

DESCRIPTOR = struct.Struct("<8I")   # attributes, name, module, IAT, INT, bound, unload, stamp


def descriptors(image):
    found = []
    for section in image.sections:
        if not section.raw_size:
            continue
        start, end = section.raw_offset, section.raw_offset + section.raw_size - DESCRIPTOR.size
        for offset in range(start, end + 1, 4):
            attributes, name, module, iat, names, _, _, _ = DESCRIPTOR.unpack_from(image.data, offset)
            if attributes != 1 or not all(image.section_of(r) for r in (name, module, iat, names)):
                continue
            # The tables are data: bytes of that shape whose tables would be code are not one
            # (the debug sections of an unstripped build hold such by chance).
            if any(image.section_of(r).executable for r in (iat, names)):
                continue
            try:
                dll = image.c_string(name, 64)
            except PeError:
                continue
            if dll.lower().endswith(".dll") and dll.isprintable():
                found.append((dll, iat, names))
    return found


def load_stub_slot(image, stub_va):
    """The address slot that the load stub at stub_va hands to the helper, or None."""
    section = image.section_of(stub_va - image.image_base)
    if section is None or not section.executable:
        return None
    code = image.offset(stub_va - image.image_base)
    if image.pe32_plus:
        if image.data[code:code + 3] == b"\x48\x8d\x05":   # lea rax, [rip + disp32]
            disp = struct.unpack_from("<i", image.data, code + 3)[0]
            return stub_va + 7 + disp
    elif image.data[code] == 0xB8:                          # mov eax, imm32
        return image.u32(code + 1)
    return None


def check(image, exports_dir=None):
    rows, faults = [], 0
    for dll, iat, names in descriptors(image):
        exported = None
        if exports_dir:
            library = next((p for p in Path(exports_dir).iterdir() if p.name.lower() == dll.lower()),
                           None)
            exported = PeImage(str(library)).exports() if library else set()
        index = 0
        while True:
            name_rva = image.pointer_at(names + index * image.pointer_size)
            if not name_rva:
                break
            slot_rva = iat + index * image.pointer_size
            ordinal_flag = 1 << (image.pointer_size * 8 - 1)
            function = (f"#{name_rva & 0xFFFF}" if name_rva & ordinal_flag
                        else image.c_string(name_rva + 2))
            stub = image.pointer_at(slot_rva)
            fault = None
            if not stub:
                fault = "null address slot"
            elif load_stub_slot(image, stub) != image.image_base + slot_rva:
                fault = f"slot holds {stub:#x}, not its own load stub"
            elif exported is not None and function not in exported:
                fault = f"{dll} exports no {function}"
            rows.append(f"{dll} {function} " + (f"FAULT: {fault}" if fault else "ok"))
            faults += fault is not None
            index += 1
    return rows, faults


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--exports"):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        rows, faults = check(PeImage(argv[1]), argv[3] if len(argv) == 4 else None)
    except (OSError, PeError, struct.error) as error:
        print(f"{argv[1]}: {error}", file=sys.stderr)
        return 1
    print("\n".join(rows) if rows else f"{argv[1]}: no delay-load imports")
    return 1 if faults or not rows else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
