/*
 * Converts paths by their leading characters alone; nothing is looked up on disk and the rest of
 * the path is copied unchanged.
 */
#include "core/LongPath.h"

namespace core {

namespace {

constexpr std::wstring_view kExtended = L"\\\\?\\";
constexpr std::wstring_view kExtendedShare = L"\\\\?\\UNC\\";

bool IsLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

}  // namespace

std::wstring ExtendedLengthPath(std::wstring_view path) {
    if (path.starts_with(kExtended)) return std::wstring(path);
    if (path.size() >= 3 && IsLetter(path[0]) && path[1] == L':' && path[2] == L'\\')
        return std::wstring(kExtended) + std::wstring(path);
    // A third character of "." marks a device path such as "\\.\COM1", which is no share and stays
    // as it is.
    if (path.starts_with(L"\\\\") && path.size() > 2 && path[2] != L'\\' && path[2] != L'.')
        return std::wstring(kExtendedShare) + std::wstring(path.substr(2));
    return std::wstring(path);
}

std::wstring WithoutExtendedPrefix(std::wstring_view path) {
    // Tested first because the shorter prefix matches too and would leave "UNC\server\share".
    if (path.starts_with(kExtendedShare)) return L"\\\\" + std::wstring(path.substr(kExtendedShare.size()));
    if (path.starts_with(kExtended)) return std::wstring(path.substr(kExtended.size()));
    return std::wstring(path);
}

}  // namespace core
