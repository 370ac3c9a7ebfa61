// A popup menu of plain choices, each a name with an optional picture: the chevron's shortcuts,
// the order list's separator commands.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/ImgList.h"

struct TMenuChoice {
    std::wstring Caption;
    int Image = -1;  // its picture in the menu's image list, or -1
};

// Shows the choices as a popup menu whose top-left corner is at the screen point, for the owner
// window, with the pictures of Images (none: no pictures) drawn as each line comes into view;
// the index of the one chosen, or none.
std::optional<size_t> ChooseFromMenu(HWND Owner, const std::vector<TMenuChoice>& Items, const fw::TImageList* Images,
                                     POINT At);
