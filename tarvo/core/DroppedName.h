// The shortcut file that a file dropped on the bar becomes in the shortcut folder.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "text/NumberText.h"

namespace core {

// The name a dropped path gives its shortcut, without ".lnk": its last part (a shortcut's
// without its ".lnk", any other file's without its last extension, a folder's whole; a drive's
// root its letter), with every character that a file name cannot hold taken out, so that the
// name stays inside the folder. Empty when nothing is left.
std::wstring ShortcutBaseName(std::wstring_view DroppedPath, bool IsFolder);

// Whether the dropped path is itself a shortcut file (".lnk" in any letter case).
bool IsShortcutFile(std::wstring_view DroppedPath);

// The first of "Base.lnk", "Base (2).lnk", "Base (3).lnk", ... for which Taken is false.
template <class TTaken>
std::wstring FreeShortcutName(const std::wstring& Base, TTaken&& Taken) {
    std::wstring name = Base + L".lnk";
    for (int64_t n = 2; Taken(name); ++n) name = Base + L" (" + text::DecimalText(n) + L").lnk";
    return name;
}

}  // namespace core
