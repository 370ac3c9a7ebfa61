// The panel's settings, each named after the registry value that stores it.
#pragma once
#include <cstdint>
#include <string>

namespace core {

struct TPanelSettings {
    bool Animated = false;
    bool FlatBtns = false;
    bool HintBtn = false;
    bool DescHint = false;
    bool AutoStart = false;
    bool AutoHide = false;
    int32_t AnimateSpeed = 0;
    int32_t HintDelay = 0;
    int32_t AutoHideDelay = 0;
    int32_t BtnAlign = 0;
    int32_t LeftBtn = 0;
    std::wstring LnkDir;
    int32_t HotKey = 0;  // the hot-key control's form (core/HotKey.h)
    bool AllMonitors = false;        // every monitor's top edge, else screen row 0 of the primary
    bool NotOverFullScreen = false;  // no reveal at the edge of a full-screen program's monitor
    int32_t RevealDelay = 0;         // ms the pointer rests on the edge before the bar comes
    bool KeepUnderPointer = false;   // the auto-hide waits while the pointer is on the bar
};

}  // namespace core
