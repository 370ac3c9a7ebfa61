// A popup menu of plain choices, each a name with an optional icon: the chevron's shortcuts,
// the order list's separator commands.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

struct TMenuChoice {
    std::wstring Caption;
    HICON Icon = nullptr;
};

// Shows the choices as a popup menu whose top-left corner is at the screen point, for the owner
// window; the index of the one chosen, or none.
std::optional<size_t> ChooseFromMenu(HWND Owner, const std::vector<TMenuChoice>& Items, POINT At);
