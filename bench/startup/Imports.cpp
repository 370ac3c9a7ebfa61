/*
 * Reads a whole program file into memory and walks its PE headers directly, so none of the
 * program's code runs. ImportedLibraries goes from the DOS header through the file header, data
 * directories and section table to the import descriptors. It reaches each structure by file
 * offset through At, whose null result ends the walk.
 */
#include "Imports.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace bench {

namespace {

// Null unless all sizeof(T) bytes lie inside the buffer; the pointer holds only while the vector
// is unchanged.
template <class T>
const T* At(const std::vector<char>& file, size_t offset) {
    return offset + sizeof(T) <= file.size() ? reinterpret_cast<const T*>(file.data() + offset)
                                             : nullptr;
}

std::vector<char> ReadFile(const std::wstring& path) {
    std::vector<char> data;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return data;
    LARGE_INTEGER size;
    DWORD read = 0;
    // A file of 256 MiB (1 << 28 bytes) or more gives an empty buffer, like one that cannot be
    // opened.
    if (GetFileSizeEx(file, &size) && size.QuadPart < (1 << 28)) {
        data.resize(static_cast<size_t>(size.QuadPart));
        if (!::ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &read, nullptr))
            read = 0;
        data.resize(read);
    }
    CloseHandle(file);
    return data;
}

}  // namespace

std::vector<std::wstring> ImportedLibraries(const std::wstring& program) {
    const std::vector<char> file = ReadFile(program);
    std::vector<std::wstring> names;
    const auto* dos = At<IMAGE_DOS_HEADER>(file, 0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return names;
    const size_t nt = static_cast<size_t>(dos->e_lfanew);
    const auto* header = At<IMAGE_FILE_HEADER>(file, nt + 4);
    const auto* magic = At<WORD>(file, nt + 4 + sizeof(IMAGE_FILE_HEADER));
    if (!header || !magic) return names;
    const size_t optional = nt + 4 + sizeof(IMAGE_FILE_HEADER);
    // The data directories start 112 bytes into a 64-bit optional header but 96 into a 32-bit one.
    const size_t directories = optional + (*magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC
                                               ? offsetof(IMAGE_OPTIONAL_HEADER64, DataDirectory)
                                               : offsetof(IMAGE_OPTIONAL_HEADER32, DataDirectory));
    const auto* imports = At<IMAGE_DATA_DIRECTORY>(
        file, directories + IMAGE_DIRECTORY_ENTRY_IMPORT * sizeof(IMAGE_DATA_DIRECTORY));
    if (!imports || !imports->VirtualAddress) return names;

    const size_t sections = optional + header->SizeOfOptionalHeader;
    // Import addresses are relative to the loaded image, not to the file. With a section at 0x2000
    // whose raw data starts at 0x600, 0x2010 becomes 0x610. An address in no section gives
    // file.size(), which At and the name check reject.
    auto fileOffset = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < header->NumberOfSections; ++i) {
            const auto* s = At<IMAGE_SECTION_HEADER>(file, sections + i * sizeof(IMAGE_SECTION_HEADER));
            if (s && rva >= s->VirtualAddress &&
                rva < s->VirtualAddress + std::max(s->Misc.VirtualSize, s->SizeOfRawData))
                return s->PointerToRawData + (rva - s->VirtualAddress);
        }
        return file.size();
    };
    for (size_t at = fileOffset(imports->VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto* descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(file, at);
        // The descriptor array has no count; an entry with a zero Name ends it.
        if (!descriptor || !descriptor->Name) break;
        const size_t name = fileOffset(descriptor->Name);
        if (name >= file.size()) break;
        const char* text = file.data() + name;
        names.emplace_back(text, text + strnlen(text, file.size() - name));
    }
    return names;
}

}  // namespace bench
