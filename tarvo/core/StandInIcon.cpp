#include "core/StandInIcon.h"

#include <cwctype>
#include <string>

namespace core {

TStandIn StandInFor(std::wstring_view Target) {
    const size_t name = Target.find_last_of(L"\\/:");
    const std::wstring_view file = name == std::wstring_view::npos ? Target : Target.substr(name + 1);
    const size_t dot = file.rfind(L'.');
    if (dot == std::wstring_view::npos) return TStandIn::Document;
    std::wstring type;
    for (wchar_t c : file.substr(dot + 1)) type.push_back(static_cast<wchar_t>(std::towlower(c)));
    for (const wchar_t* program : {L"exe", L"com", L"bat", L"cmd", L"scr", L"pif"})
        if (type == program) return TStandIn::Application;
    return TStandIn::Document;
}

}  // namespace core
