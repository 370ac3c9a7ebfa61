#include "framework/Timer.h"

#include "framework/Dispatch.h"
#include "framework/Exception.h"

namespace fw {

namespace {
constexpr wchar_t kTimerClass[] = L"LumioTimerWindow";
constexpr UINT_PTR kTimerId = 1;
}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kTimerClass;
    RegisterClassExW(&wc);
    window_ = CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!window_) throw Exception(L"Cannot create the timer window");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    UpdateTimer();
}

TTimer::~TTimer() {
    if (running_) KillTimer(window_, kTimerId);
    DestroyWindow(window_);
}

LRESULT CALLBACK TTimer::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_TIMER) {
        auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
        if (timer && timer->OnTimer) SafeCall([timer] { timer->OnTimer(timer); });
        return 0;
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

void TTimer::SetEnabled(bool AEnabled) {
    if (enabled_ == AEnabled) return;
    enabled_ = AEnabled;
    UpdateTimer();
}

void TTimer::SetInterval(UINT AInterval) {
    if (interval_ == AInterval) return;
    interval_ = AInterval;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (running_) KillTimer(window_, kTimerId);
    running_ = false;
    if (!enabled_ || interval_ == 0) return;
    if (!SetTimer(window_, kTimerId, interval_, nullptr)) throw Exception(L"Not enough timers available");
    running_ = true;
}

}  // namespace fw
