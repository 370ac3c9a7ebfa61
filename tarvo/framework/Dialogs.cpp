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

namespace {

// Centres the browser, once it is made, over the window it was opened from.
int CALLBACK CentreBrowserOver(HWND Browser, UINT Msg, LPARAM, LPARAM Data) {
    const HWND over = reinterpret_cast<HWND>(Data);
    if (Msg != BFFM_INITIALIZED || !over) return 0;
    RECT area, own;
    GetWindowRect(over, &area);
    GetWindowRect(Browser, &own);
    const int width = own.right - own.left, height = own.bottom - own.top;
    SetWindowPos(Browser, nullptr, (area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

}  // namespace

std::optional<std::wstring> SelectDirectory(const std::wstring& Prompt) {
    ComScope com;
    const HWND openedFrom = GetActiveWindow();
    BROWSEINFOW info{};
    info.hwndOwner = Application ? Application->Handle() : nullptr;
    info.lpszTitle = Prompt.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = CentreBrowserOver;
    info.lParam = reinterpret_cast<LPARAM>(openedFrom);
    UniqueIdList chosen;
    {
        // The browser is owned by the hidden application window, so the program's visible
        // windows are disabled by hand while it runs.
        TTaskWindowsDisabled disabled;
        chosen.reset(SHBrowseForFolderW(&info));
    }
    // Its close activated its owner; the window it was opened from is enabled again only now.
    if (openedFrom && IsWindow(openedFrom)) SetActiveWindow(openedFrom);
    if (!chosen) return std::nullopt;
    wchar_t path[MAX_PATH] = L"";
    if (!SHGetPathFromIDListW(chosen.get(), path)) return std::nullopt;
    return std::wstring(path);
}

}  // namespace fw
