#include "framework/Timer.h"

#include "framework/Controls.h"
#include "framework/Dispatch.h"
#include "framework/Exception.h"

namespace fw {

namespace {
constexpr wchar_t kTimerClass[] = L"LumioTimerWindow";
}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    RegisterWindowClass(kTimerClass, WindowProc);
    window_ = CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!window_) ThrowLastError(L"CreateWindowExW", L"Cannot create the timer window");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    UpdateTimer();
}

TTimer::~TTimer() {
    if (running_) KillTimer(window_, timerId_);
    DestroyWindow(window_);
}

LRESULT CALLBACK TTimer::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_TIMER) {
        auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
        // A tick taken from the queue before the timer was stopped or restarted is stale.
        if (timer && timer->running_ && WParam == timer->timerId_ && timer->OnTimer)
            SafeCall([timer] { timer->OnTimer(timer); });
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
    if (running_) KillTimer(window_, timerId_);
    running_ = false;
    if (!enabled_ || interval_ == 0) return;
    // Each start has an ID of its own, so a tick of an earlier start is told apart.
    ++timerId_;
    if (!SetTimer(window_, timerId_, interval_, nullptr)) ThrowLastError(L"SetTimer", L"Not enough timers available");
    running_ = true;
}

}  // namespace fw
