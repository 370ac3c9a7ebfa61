// One entry of the bar: a shortcut or a separator.
#pragma once
#include <cstdint>
#include <string>

#include "framework/Handles.h"

struct TBtndata {
    std::wstring FileName;
    std::wstring Target;
    std::wstring Description;
    int32_t Order = 0;
    fw::UniqueIcon Icon;
    uint32_t LastClick = 0;
    // Stable while the entry lives; its button's Tag. 0: not yet on a strip.
    uint32_t Id = 0;
};
