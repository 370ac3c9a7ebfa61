// The baseline of the start-up benchmark: a bare Win32 program that creates one window of the
// panel's size and place, shows it and runs its message loop until the window is closed. Given
// libraries, it first loads them, and registers the common controls' classes as the panel does
// if they are among them: a second baseline that tells what the libraries take by themselves.
//
//   bench_bare_window WIDTH HEIGHT [LIBRARY...]
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cwchar>

namespace {

LRESULT CALLBACK WindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(wnd, message, wParam, lParam);
}

// Libraries are loaded at run time: the plain baseline loads none of them.
void LoadLibraries(int count, wchar_t** names) {
    for (int i = 0; i < count; ++i) {
        const HMODULE library = LoadLibraryW(names[i]);
        if (!library || _wcsicmp(names[i], L"comctl32.dll") != 0) continue;
        using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const auto init = reinterpret_cast<InitFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
        const INITCOMMONCONTROLSEX classes{sizeof classes,
                                           ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        if (init) init(&classes);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const int width = __argc > 1 ? static_cast<int>(std::wcstol(__wargv[1], nullptr, 10)) : 1024;
    const int height = __argc > 2 ? static_cast<int>(std::wcstol(__wargv[2], nullptr, 10)) : 31;
    if (__argc > 3) LoadLibraries(__argc - 3, __wargv + 3);

    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"BenchBareWindow";
    RegisterClassW(&wc);
    const HWND wnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"bare",
                                     WS_POPUP, 0, -height, width, height, nullptr, nullptr,
                                     instance, nullptr);
    ShowWindow(wnd, SW_SHOWNORMAL);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
