#include "framework/Dialogs.h"

#include <shlobj.h>

#include "framework/Application.h"
#include "framework/Handles.h"

namespace fw {

void ShowMessage(const std::wstring& Text) {
    if (Application)
        Application->ShowMessageBox(Text, MB_OK);
    else
        MessageBoxW(nullptr, Text.c_str(), L"", MB_OK);
}

std::optional<std::wstring> SelectDirectory(const std::wstring& Prompt) {
    ComScope com;
    BROWSEINFOW info{};
    info.hwndOwner = Application ? Application->Handle() : nullptr;
    info.lpszTitle = Prompt.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    UniqueIdList chosen;
    {
        // The browser is owned by the hidden application window, so the program's visible
        // windows are disabled by hand while it runs.
        TTaskWindowsDisabled disabled;
        chosen.reset(SHBrowseForFolderW(&info));
    }
    if (!chosen) return std::nullopt;
    wchar_t path[MAX_PATH] = L"";
    if (!SHGetPathFromIDListW(chosen.get(), path)) return std::nullopt;
    return std::wstring(path);
}

}  // namespace fw
