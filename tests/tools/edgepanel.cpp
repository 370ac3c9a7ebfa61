// edgepanel: a stand-in for the panel window. Loads edgewatch.dll from its own folder, installs
// the hook with SetHook for a hidden window of its own, and prints one line per panel message
// that the window receives ("show", "hide"), so a scenario can read what the library sent.
//
//   edgepanel [HEIGHT [SECONDS]]     defaults: 31, 120; the program ends after SECONDS
//
// First line: "ready" once the hook is in place. Exit code 0, or 1 if SetHook failed.
#include <windows.h>

#include <cwchar>
#include <string>

#include "edgewatch/EdgeRecord.h"

namespace {

using edgewatch::WM_HIDEPANEL;
using edgewatch::WM_SHOWPANEL;
constexpr UINT_PTR kLifetimeTimer = 1;

// Writes one whole line at once, so a reader sees it while the program still runs.
void Print(const std::string& line) {
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

LRESULT CALLBACK PanelProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWPANEL:
        Print("show");
        return 0;
    case WM_HIDEPANEL:
        Print("hide");
        return 0;
    case WM_TIMER:
        if (wParam == kLifetimeTimer) PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(wnd, message, wParam, lParam);
    }
}

int Argument(int argc, wchar_t** argv, int index, int fallback) {
    return index < argc ? static_cast<int>(wcstol(argv[index], nullptr, 10)) : fallback;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int height = Argument(argc, argv, 1, 31);
    const int seconds = Argument(argc, argv, 2, 120);

    using SetHookFn = BOOLEAN(WINAPI*)(HWND, INT);
    const HMODULE library = LoadLibraryW(L"edgewatch.dll");
    const auto setHook = library ? reinterpret_cast<SetHookFn>(
                                       reinterpret_cast<void*>(GetProcAddress(library, "SetHook")))
                                 : nullptr;
    if (!setHook) {
        Print("edgewatch.dll or its SetHook not found, error " + std::to_string(GetLastError()));
        return 1;
    }

    WNDCLASSW wc{};
    wc.lpfnWndProc = PanelProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    // The panel's class and title: the library sends to no other window.
    wc.lpszClassName = edgewatch::kPanelClass;
    RegisterClassW(&wc);
    const HWND wnd = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, edgewatch::kPanelTitle, WS_POPUP,
                                     0, -height, 200, height, nullptr, nullptr, wc.hInstance,
                                     nullptr);
    if (!setHook(wnd, height)) {
        Print("SetHook failed");
        return 1;
    }
    SetTimer(wnd, kLifetimeTimer, static_cast<UINT>(seconds) * 1000, nullptr);
    Print("ready");

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageW(&msg);
    }
    return 0;
}
