#include "WinTestSupport.h"

#include <algorithm>
#include <utility>

namespace wintest {

void DispatchPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpMessages(DWORD ms) {
    PumpUntil([] { return false; }, ms);
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        DispatchPending();
        if (done()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

namespace {

bool CursorAt(POINT At) {
    POINT now{};
    GetCursorPos(&now);
    return now.x == At.x && now.y == At.y;
}

// One absolute move by the system's input, so that the window under the pointer hears of it.
// Wine's desktop process later replays the X server's crossing events of windows made or
// destroyed under the pointer as input, which can take the system's pointer back while the X
// pointer stays; GetCursorPos shows the X pointer once the position rests. So the move is
// given time for such replays and then asserted once more with SetCursorPos.
bool MoveAndSettle(POINT At) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(At.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(At.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    PumpUntil([At] { return CursorAt(At); }, 1000);
    PumpMessages(150);
    SetCursorPos(At.x, At.y);
    PumpMessages(30);
    return CursorAt(At);
}

}  // namespace

bool PointerTo(POINT At) {
    if (CursorAt(At) && !MoveAndSettle({At.x + 1, At.y})) return false;
    return MoveAndSettle(At);
}

// --- MessageBoxWatcher

MessageBoxWatcher::MessageBoxWatcher(Answer Respond) : answer_(std::move(Respond)) {
    InitializeCriticalSection(&lock_);
    thread_ = std::thread([this] { Watch(); });
}

MessageBoxWatcher::~MessageBoxWatcher() {
    stop_ = true;
    thread_.join();
    DeleteCriticalSection(&lock_);
}

std::vector<MessageBoxWatcher::Box> MessageBoxWatcher::Seen() const {
    EnterCriticalSection(&lock_);
    std::vector<Box> copy = seen_;
    LeaveCriticalSection(&lock_);
    return copy;
}

void MessageBoxWatcher::PressOk(HWND Box) {
    SendMessageW(Box, WM_COMMAND, IDOK, 0);
}

void MessageBoxWatcher::Watch() {
    const DWORD pid = GetCurrentProcessId();
    while (!stop_) {
        std::erase_if(answered_, [](HWND gone) { return !IsWindow(gone); });
        HWND box = nullptr;
        while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(box, &owner);
            if (owner != pid || !IsWindowVisible(box)) continue;
            if (std::find(answered_.begin(), answered_.end(), box) != answered_.end()) continue;
            wchar_t caption[256] = L"", text[1024] = L"";
            GetWindowTextW(box, caption, 256);
            GetDlgItemTextW(box, 0xFFFF, text, 1024);  // the message box's text control
            EnterCriticalSection(&lock_);
            seen_.push_back({caption, text});
            LeaveCriticalSection(&lock_);
            answered_.push_back(box);
            answer_(box);
            break;
        }
        Sleep(20);
    }
}

// --- TopEdgeRecorder

static TopEdgeRecorder* g_recorder = nullptr;

TopEdgeRecorder::TopEdgeRecorder(HWND Wnd)
    : wnd_(Wnd), hook_(SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId())) {
    g_recorder = this;
}

TopEdgeRecorder::~TopEdgeRecorder() {
    UnhookWindowsHookEx(hook_);
    g_recorder = nullptr;
}

LRESULT CALLBACK TopEdgeRecorder::Hook(int Code, WPARAM WParam, LPARAM LParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(LParam);
    if (Code == HC_ACTION && g_recorder && call->hwnd == g_recorder->wnd_ &&
        call->message == WM_WINDOWPOSCHANGED) {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(call->lParam);
        if (!(pos->flags & SWP_NOMOVE)) g_recorder->tops_.push_back(pos->y);
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

}  // namespace wintest
