/*
 * Reduces a dropped path to a bare file name in steps: the last path part, then the extension,
 * then the characters a file name cannot hold.
 */
#include "core/DroppedName.h"


namespace core {

namespace {

bool EndsWithLnk(std::wstring_view Name) {
    if (Name.size() < 4) return false;
    const std::wstring_view end = Name.substr(Name.size() - 4);
    // Setting bit 0x20 turns only "L" and "l" into "l", so letter case is ignored without a
    // locale.
    return end[0] == L'.' && (end[1] | 0x20) == L'l' && (end[2] | 0x20) == L'n' && (end[3] | 0x20) == L'k';
}

}  // namespace

bool IsShortcutFile(std::wstring_view DroppedPath) {
    return EndsWithLnk(DroppedPath);
}

std::wstring ShortcutBaseName(std::wstring_view DroppedPath, bool IsFolder) {
    // Separators at the end go first; otherwise "C:\Docs\" would have an empty last part.
    std::wstring_view path = DroppedPath;
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.remove_suffix(1);
    if (path.size() == 2 && path[1] == L':') path.remove_suffix(1);  // "C:\" gives "C"
    const size_t cut = path.find_last_of(L"\\/:");
    std::wstring_view name = cut == std::wstring_view::npos ? path : path.substr(cut + 1);
    if (!IsFolder) {
        const size_t dot = name.rfind(L'.');
        // A leading dot is no extension: ".profile" stays whole instead of becoming empty.
        if (dot != std::wstring_view::npos && dot > 0) name = name.substr(0, dot);
    }
    std::wstring base;
    for (wchar_t c : name)
        if (c >= 32 && std::wstring_view(L"<>:\"/\\|?*").find(c) == std::wstring_view::npos) base.push_back(c);
    // Trailing dots and spaces are dropped by the file system; "." and ".." are no names.
    while (!base.empty() && (base.back() == L'.' || base.back() == L' ')) base.pop_back();
    return base;
}

}  // namespace core
