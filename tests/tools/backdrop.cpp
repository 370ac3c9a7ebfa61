// backdrop: windows over the monitors for the scenarios that run without Wine's virtual desktop,
// where a Wine process gets the pointer only over a window of its own.
//
//   backdrop                 a borderless, non-topmost window of colour 0,128,128 over each
//                            monitor, following the monitors as they change; it gives the
//                            foreground back to the desktop whenever it gets it
//   backdrop full N          a borderless window of colour 128,0,128 over monitor N (0: the
//                            primary, then in the system's order), in the foreground
//   backdrop maximised N     a captioned window maximised on monitor N, in the foreground
//
// First line: "ready" once the windows are shown. Runs until it is ended.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr UINT_PTR kFollowTimer = 1;
constexpr UINT kGiveForegroundAway = WM_APP + 1;

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    auto& all = *reinterpret_cast<std::vector<RECT>*>(list);
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        all.insert(all.begin(), info.rcMonitor);
    else
        all.push_back(info.rcMonitor);
    return TRUE;
}

std::vector<RECT> Monitors() {
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!EqualRect(&a[i], &b[i])) return false;
    return true;
}

std::vector<HWND> Backdrops;
std::vector<RECT> Laid;
bool GivesForegroundAway = false;

bool Mine(HWND wnd) {
    for (HWND backdrop : Backdrops)
        if (backdrop == wnd) return true;
    return false;
}

LRESULT CALLBACK WindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // As the Windows desktop would: the foreground stays with no program. (Without a window
        // manager X gives the focus to the window under the pointer, and Wine the foreground.)
        if (GivesForegroundAway && LOWORD(wParam) != WA_INACTIVE) PostMessageW(wnd, kGiveForegroundAway, 0, 0);
        break;
    case kGiveForegroundAway:
        if (Mine(GetForegroundWindow())) SetForegroundWindow(GetDesktopWindow());
        return 0;
    case WM_TIMER: {
        if (Mine(GetForegroundWindow())) SetForegroundWindow(GetDesktopWindow());
        const std::vector<RECT> now = Monitors();
        if (SameRects(now, Laid)) return 0;
        for (size_t i = 0; i < Backdrops.size(); ++i) {
            const RECT r = i < now.size() ? now[i] : RECT{-32000, -32000, -31999, -31999};
            SetWindowPos(Backdrops[i], HWND_BOTTOM, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOACTIVATE | (i < now.size() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        }
        Laid = now;
        return 0;
    }
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(wnd, message, wParam, lParam);
}

HWND MakeWindow(const wchar_t* className, DWORD style, DWORD exStyle, const RECT& r) {
    return CreateWindowExW(exStyle, className, L"backdrop", style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    const size_t index = argc > 2 ? static_cast<size_t>(std::wcstoul(argv[2], nullptr, 10)) : 0;

    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"LumioBackdrop";
    wc.hbrBackground = CreateSolidBrush(mode.empty() ? RGB(0, 128, 128) : RGB(128, 0, 128));
    RegisterClassW(&wc);

    const std::vector<RECT> monitors = Monitors();
    if (mode.empty()) {
        GivesForegroundAway = true;
        // Room for every monitor the dummy driver can give.
        for (int i = 0; i < 16; ++i) Backdrops.push_back(MakeWindow(wc.lpszClassName, WS_POPUP, WS_EX_NOACTIVATE, {0, 0, 1, 1}));
        SetTimer(Backdrops.front(), kFollowTimer, 100, nullptr);
        SendMessageW(Backdrops.front(), WM_TIMER, kFollowTimer, 0);
    } else {
        if (index >= monitors.size()) return 2;
        const RECT& r = monitors[index];
        const bool full = mode == L"full";
        HWND wnd = MakeWindow(wc.lpszClassName, full ? WS_POPUP : WS_OVERLAPPEDWINDOW, 0,
                              full ? r : RECT{r.left + 50, r.top + 50, r.left + 400, r.top + 300});
        ShowWindow(wnd, full ? SW_SHOW : SW_MAXIMIZE);
        SetForegroundWindow(wnd);
    }
    std::printf("ready\n");
    std::fflush(stdout);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}
