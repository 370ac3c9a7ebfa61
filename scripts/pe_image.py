"""A Windows program or library (PE file) read into memory: headers, sections, data directories,
and the mapping from relative virtual addresses to file offsets."""
import struct


class PeError(Exception):
    pass


IMAGE_SCN_MEM_EXECUTE = 0x20000000


class Section:
    def __init__(self, name, rva, virtual_size, raw_offset, raw_size, flags):
        self.name, self.rva, self.virtual_size = name, rva, virtual_size
        self.raw_offset, self.raw_size, self.flags = raw_offset, raw_size, flags

    def holds(self, rva):
        return self.rva <= rva < self.rva + max(self.virtual_size, self.raw_size)

    @property
    def executable(self):
        return bool(self.flags & IMAGE_SCN_MEM_EXECUTE)


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.path = path
        if self.data[:2] != b"MZ":
            raise PeError(f"{path} is no PE file")
        pe = self.u32(0x3C)
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise PeError(f"{path} has no PE signature")
        self.machine = self.u16(pe + 4)
        count, optional_size = self.u16(pe + 6), self.u16(pe + 20)
        optional = pe + 24
        self.pe32_plus = self.u16(optional) == 0x20B
        self.image_base = (struct.unpack_from("<Q", self.data, optional + 24)[0] if self.pe32_plus
                           else self.u32(optional + 28))
        self.pointer_size = 8 if self.pe32_plus else 4
        directories = optional + (112 if self.pe32_plus else 96)
        self.directories = [struct.unpack_from("<II", self.data, directories + 8 * i)
                            for i in range(self.u32(directories - 4))]
        self.sections = []
        first = optional + optional_size
        for s in range(first, first + 40 * count, 40):
            name = self.data[s:s + 8].rstrip(b"\0").decode("ascii", "replace")
            virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<IIII", self.data, s + 8)
            flags = self.u32(s + 36)
            self.sections.append(Section(name, rva, virtual_size, raw_offset, raw_size, flags))

    def u16(self, offset):
        return struct.unpack_from("<H", self.data, offset)[0]

    def u32(self, offset):
        return struct.unpack_from("<I", self.data, offset)[0]

    def section_of(self, rva):
        return next((s for s in self.sections if s.holds(rva)), None)

    def offset(self, rva):
        section = self.section_of(rva)
        if section is None or rva - section.rva >= section.raw_size:
            raise PeError(f"RVA {rva:#x} is in no section's file data")
        return section.raw_offset + rva - section.rva

    def pointer_at(self, rva):
        fmt = "<Q" if self.pe32_plus else "<I"
        return struct.unpack_from(fmt, self.data, self.offset(rva))[0]

    def c_string(self, rva, limit=512):
        start = self.offset(rva)
        end = self.data.find(b"\0", start, start + limit)
        if end < 0:
            raise PeError(f"no string at RVA {rva:#x}")
        return self.data[start:end].decode("ascii", "replace")

    def exports(self):
        """The names the image exports."""
        rva, size = self.directories[0] if self.directories else (0, 0)
        if not rva:
            return set()
        base = self.offset(rva)
        count, names = self.u32(base + 24), self.u32(base + 32)
        return {self.c_string(self.u32(self.offset(names) + 4 * i)) for i in range(count)}
