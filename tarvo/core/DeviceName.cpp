#include "core/DeviceName.h"

#include <array>

namespace core {

namespace {

wchar_t AsciiUpper(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool SameLetters(std::wstring_view Name, std::wstring_view Upper) {
    if (Name.size() != Upper.size()) return false;
    for (size_t i = 0; i < Name.size(); ++i)
        if (AsciiUpper(Name[i]) != Upper[i]) return false;
    return true;
}

bool PortDigit(wchar_t c) {
    return (c >= L'1' && c <= L'9') || c == L'\u00B9' || c == L'\u00B2' || c == L'\u00B3';
}

}  // namespace

bool NamesDevice(std::wstring_view Path) {
    std::wstring_view name = Path.substr(Path.find_last_of(L"\\/") + 1);
    while (!name.empty() && (name.back() == L' ' || name.back() == L'.')) name.remove_suffix(1);
    // The device's name is what comes before an extension or a stream, less trailing spaces.
    name = name.substr(0, name.find_first_of(L".:"));
    while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
    constexpr std::array<std::wstring_view, 4> plain = {L"CON", L"PRN", L"AUX", L"NUL"};
    for (std::wstring_view device : plain)
        if (SameLetters(name, device)) return true;
    return name.size() == 4 && (SameLetters(name.substr(0, 3), L"COM") || SameLetters(name.substr(0, 3), L"LPT")) &&
           PortDigit(name[3]);
}

}  // namespace core
