// The baselines of the start-up benchmark: a bare Win32 program that creates one window of the
// panel's size and place, shows it and runs its message loop until the window is closed. Given
// libraries, it first loads them, and registers the common controls' classes as the panel does
// if they are among them: a second baseline that tells what the libraries take by themselves.
// Built as bench_bare_reader, it also reads a shortcut folder with the serial shell work on a
// thread of its own, as the panel reads on threads, and keeps the icons: what is left against
// it is the panel's own share with shortcuts.
//
//   bench_bare_window WIDTH HEIGHT [LIBRARY...]
//   bench_bare_reader WIDTH HEIGHT FOLDER [LIBRARY...]
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cwchar>

#ifdef BENCH_BARE_READER
#include <vector>

#include "SerialShellWork.h"
#endif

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

#ifdef BENCH_BARE_READER
constexpr int kFirstLibrary = 4;    // after the folder
std::vector<fw::UniqueIcon> icons;  // kept until the program ends

DWORD WINAPI ReadFolder(void* folder) {
    icons = bench::SerialShellWork(static_cast<const wchar_t*>(folder));
    return 0;
}

void ReadOnAThread(const wchar_t* folder) {
    const HANDLE thread = CreateThread(nullptr, 0, ReadFolder, const_cast<wchar_t*>(folder), 0, nullptr);
    if (!thread) return;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}
#else
constexpr int kFirstLibrary = 3;
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const int width = __argc > 1 ? static_cast<int>(std::wcstol(__wargv[1], nullptr, 10)) : 1024;
    const int height = __argc > 2 ? static_cast<int>(std::wcstol(__wargv[2], nullptr, 10)) : 31;
    if (__argc > kFirstLibrary) LoadLibraries(__argc - kFirstLibrary, __wargv + kFirstLibrary);
#ifdef BENCH_BARE_READER
    if (__argc > 3) ReadOnAThread(__wargv[3]);
#endif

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
