/*
 * Chooses the icon from the target's text alone, without opening the file: StandInFor isolates the
 * type and SameType compares it with a short list of program types.
 */
#include "core/StandInIcon.h"

namespace core {

namespace {

// Equal but for the case of ASCII letters.
bool SameType(std::wstring_view Type, std::wstring_view Program) {
    // Only Type is folded to lower case below, so Program has to be lower case already.
    if (Type.size() != Program.size()) return false;
    for (size_t i = 0; i < Type.size(); ++i)
        if ((Type[i] | 0x20) != Program[i]) return false;
    return true;
}

}  // namespace

TStandIn StandInFor(std::wstring_view Target) {
    const size_t name = Target.find_last_of(L"\\/:");
    const std::wstring_view file = name == std::wstring_view::npos ? Target : Target.substr(name + 1);
    // Searched in the last part only, so the dot in "C:\app.exe\readme" does not count and the
    // result is Document.
    const size_t dot = file.rfind(L'.');
    if (dot == std::wstring_view::npos) return TStandIn::Document;
    const std::wstring_view type = file.substr(dot + 1);
    for (std::wstring_view program : {L"exe", L"com", L"bat", L"cmd", L"scr", L"pif"})
        if (SameType(type, program)) return TStandIn::Application;
    return TStandIn::Document;
}

}  // namespace core
