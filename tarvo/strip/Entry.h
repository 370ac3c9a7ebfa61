// One entry of the bar: a shortcut or a separator.
#pragma once
#include <cstdint>
#include <string>

struct TBtndata {
    std::wstring FileName;
    std::wstring Target;
    std::wstring Description;
    int32_t Order = 0;
    // Its picture in the strip's image list (TStrip::Images), or -1 for none.
    int32_t Icon = -1;
    uint32_t LastClick = 0;
    // Stable while the entry lives; its button's Tag. 0: not yet on a strip.
    uint32_t Id = 0;
};
