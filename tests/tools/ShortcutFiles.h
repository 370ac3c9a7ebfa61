// Writing the files of a shortcut folder for the tests: shortcut files through the shell's own
// link object, and small solid-colour icon files. Header only; shared by the Wine tests and
// the linkmaker tool. The caller initialises COM.
#pragma once
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testfiles {

struct TShortcut {
    std::wstring Target = {};  // a file path; empty with TargetFolder set
    int TargetFolder = -1;     // a CSIDL: a link to a shell object instead of a file
    std::wstring Arguments = {};
    std::wstring Description = {};
    std::wstring IconFile = {};  // empty: no icon location
    int IconIndex = 0;
    std::wstring WorkingFolder = {};  // empty: none
};

// Writes the shortcut with IShellLinkW and IPersistFile::Save; false when any step fails.
inline bool WriteShortcut(const std::wstring& Path, const TShortcut& Link) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    bool ok = true;
    if (Link.TargetFolder >= 0) {
        PIDLIST_ABSOLUTE pidl = nullptr;
        ok = SUCCEEDED(SHGetSpecialFolderLocation(nullptr, Link.TargetFolder, &pidl)) &&
             SUCCEEDED(link->SetIDList(pidl));
        CoTaskMemFree(pidl);
    } else {
        ok = SUCCEEDED(link->SetPath(Link.Target.c_str()));
    }
    if (ok && !Link.Arguments.empty()) ok = SUCCEEDED(link->SetArguments(Link.Arguments.c_str()));
    if (ok && !Link.Description.empty()) ok = SUCCEEDED(link->SetDescription(Link.Description.c_str()));
    if (ok && !Link.IconFile.empty()) ok = SUCCEEDED(link->SetIconLocation(Link.IconFile.c_str(), Link.IconIndex));
    if (ok && !Link.WorkingFolder.empty()) ok = SUCCEEDED(link->SetWorkingDirectory(Link.WorkingFolder.c_str()));
    IPersistFile* file = nullptr;
    if (ok) ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (ok) ok = SUCCEEDED(file->Save(Path.c_str(), TRUE));
    if (file) file->Release();
    link->Release();
    return ok;
}

// A 16 x 16 icon file of one opaque colour, its top-left 4 x 4 pixels transparent.
inline bool WriteIconFile(const std::wstring& Path, COLORREF Colour) {
    constexpr int side = 16, clear = 4;
    constexpr uint32_t maskRow = 4;  // 16 bits, padded to 32
    constexpr uint32_t pixelBytes = side * side * 4, maskBytes = side * maskRow;
    std::vector<uint8_t> data;
    const auto put8 = [&](std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) data.push_back(b);
    };
    const auto put16 = [&](uint16_t v) { put8({uint8_t(v), uint8_t(v >> 8)}); };
    const auto put32 = [&](uint32_t v) { put16(uint16_t(v)), put16(uint16_t(v >> 16)); };
    put16(0), put16(1), put16(1);                              // ICONDIR: an icon file, one image
    put8({side, side, 0, 0});               // ICONDIRENTRY: 16 x 16
    put16(1), put16(32), put32(40 + pixelBytes + maskBytes), put32(22);
    put32(40), put32(side), put32(side * 2), put16(1), put16(32);  // BITMAPINFOHEADER
    for (int i = 0; i < 6; ++i) put32(0);
    for (int row = side - 1; row >= 0; --row)                  // bottom-up BGRA
        for (int col = 0; col < side; ++col) {
            const bool transparent = row < clear && col < clear;
            put8({GetBValue(Colour), GetGValue(Colour), GetRValue(Colour), uint8_t(transparent ? 0 : 255)});
        }
    for (int row = side - 1; row >= 0; --row)                  // AND mask: 1 is transparent
        put8({uint8_t(row < clear ? 0xF0 : 0), 0, 0, 0});
    HANDLE file = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
                    written == data.size();
    CloseHandle(file);
    return ok;
}

}  // namespace testfiles
