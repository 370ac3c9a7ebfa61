// SetHook installs a real WH_MOUSE hook: input sent to a window of this process runs the hook
// in this thread, and the panel messages reach the window that SetHook was given.
//
// Wine echoes a cursor move made by this process as a second, sometimes late, mouse message,
// so these tests check what holds whatever the echoes do; the message sequences themselves are
// driven by the real pointer in the e2e scenario.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "Edgewatch.h"
#include "WinTestSupport.h"
#include "edgewatch/EdgeRecord.h"

namespace {

using edgewatch::TGlobalHandles;

constexpr DWORD kTimeoutMs = 5000;

std::string Received;  // "S" for each WM_SHOWPANEL, "H" for each WM_HIDEPANEL
POINT LastMouseMove{-1, -1};
DWORD LongestMoveWait = 0;  // of the mouse moves, the longest from being queued to being handled

LRESULT CALLBACK PanelProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == edgewatch::WM_SHOWPANEL) Received += "S";
    if (message == edgewatch::WM_HIDEPANEL) Received += "H";
    if (message == WM_MOUSEMOVE) {
        LastMouseMove = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        LongestMoveWait = std::max(LongestMoveWait, GetTickCount() - static_cast<DWORD>(GetMessageTime()));
    }
    return DefWindowProcW(wnd, message, wParam, lParam);
}

// A window of that class and title made on a thread of its own, which then handles nothing
// until the window is no longer needed; then it handles what it was sent, and goes.
class TStillWindow {
public:
    TStillWindow(const wchar_t* ClassName, const wchar_t* Title) : class_(ClassName), title_(Title) {
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(made_, kTimeoutMs);
    }
    ~TStillWindow() {
        SetEvent(release_);
        WaitForSingleObject(thread_, kTimeoutMs);
        CloseHandle(thread_);
        CloseHandle(made_);
        CloseHandle(release_);
    }
    HWND Handle() const { return wnd_; }

private:
    static DWORD WINAPI Run(void* Self) {
        auto& self = *static_cast<TStillWindow*>(Self);
        self.wnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, self.class_, self.title_, WS_POPUP, 0, -31, 100, 31, nullptr,
                                    nullptr, GetModuleHandleW(nullptr), nullptr);
        SetEvent(self.made_);
        WaitForSingleObject(self.release_, INFINITE);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        DestroyWindow(self.wnd_);
        return 0;
    }

    const wchar_t* class_;
    const wchar_t* title_;
    HWND wnd_ = nullptr;
    HANDLE made_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread_ = nullptr;
};

void SendPointerTo(int x, int y) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (x * 65536 + width - 1) / width;
    input.mi.dy = (y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

// A topmost window at the screen's top left holding the pointer, so that the mouse messages
// are this thread's and none reach the desktop's process while the hook is set.
class EdgeHook : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = PanelProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = edgewatch::kPanelClass;
        RegisterClassW(&wc);
        wc.lpszClassName = L"EdgeHookOtherClass";
        RegisterClassW(&wc);
        panel_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, edgewatch::kPanelClass, edgewatch::kPanelTitle,
                                 WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        ASSERT_TRUE(panel_);
        SendPointerTo(200, 150);
        ASSERT_TRUE(wintest::PumpUntil(
            [] { return LastMouseMove.x == 200 && LastMouseMove.y == 150; }, kTimeoutMs));

        mapping_ = OpenFileMappingA(FILE_MAP_READ, FALSE, edgewatch::kMappingName);
        ASSERT_TRUE(mapping_) << "the load-time import has attached the library";
        record_ = static_cast<const volatile TGlobalHandles*>(
            MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, sizeof(TGlobalHandles)));
        ASSERT_TRUE(record_);
    }
    void TearDown() override {
        if (record_) UnmapViewOfFile(const_cast<TGlobalHandles*>(record_));
        if (mapping_) CloseHandle(mapping_);
        if (panel_) DestroyWindow(panel_);
    }

    bool HookSaw(int x, int y) const { return record_->LastX == x && record_->LastY == y; }

    // Moves the pointer down and up to row 0 over the window, Times times, each move settled.
    static void ArriveAtRowZero(int Times) {
        for (int i = 0; i < Times; ++i)
            for (const int y : {150, 0}) ASSERT_TRUE(wintest::PointerTo({210 + i, y}));
    }

    HWND panel_ = nullptr;
    HANDLE mapping_ = nullptr;
    const volatile TGlobalHandles* record_ = nullptr;
};

TEST_F(EdgeHook, SetHookFillsRecordWithALiveHook) {
    EXPECT_EQ(SetHook(panel_, 31), 1);
    EXPECT_EQ(record_->PanelWnd, HandleToULong(panel_));
    EXPECT_EQ(record_->PanelHeight, 31);

    SendPointerTo(250, 200);
    EXPECT_TRUE(wintest::PumpUntil([&] { return HookSaw(250, 200); }, kTimeoutMs));
    SendPointerTo(250, 0);
    EXPECT_TRUE(wintest::PumpUntil([] { return !Received.empty(); }, kTimeoutMs));
    EXPECT_EQ(Received.substr(0, 1), "S");

    // The record's handle is the hook that SetHook installed.
    EXPECT_TRUE(UnhookWindowsHookEx(
        static_cast<HHOOK>(LongToHandle(static_cast<LONG>(record_->HookHandle)))));
}

// Looking at a mouse message without removing it (HC_NOREMOVE) runs the step as well.
TEST_F(EdgeHook, PeekWithoutRemovalRunsTheStep) {
    ASSERT_EQ(SetHook(panel_, 31), 1);
    SendPointerTo(200, 0);

    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        if (PeekMessageW(&msg, panel_, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE)) {
            if (msg.pt.x == 200 && msg.pt.y == 0) break;
            PeekMessageW(&msg, panel_, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);  // an echo
        }
        ASSERT_LT(GetTickCount() - start, kTimeoutMs) << "the move to (200,0) never arrived";
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_MOUSEMOVE);
    }
    EXPECT_TRUE(HookSaw(200, 0));
    EXPECT_EQ(Received, "S");
}

// The record names the window; only the panel's, by class and title at the moment of the
// sending, gets the messages.
TEST_F(EdgeHook, OnlyAWindowWithThePanelsClassAndTitleIsSentTheMessages) {
    const struct {
        const wchar_t* className;
        const wchar_t* title;
        bool sent;
    } cases[] = {
        {edgewatch::kPanelClass, edgewatch::kPanelTitle, true},
        {L"EdgeHookOtherClass", edgewatch::kPanelTitle, false},
        {edgewatch::kPanelClass, L"LumioPanel 2", false},
        {edgewatch::kPanelClass, L"Lumio", false},
    };
    for (const auto& c : cases) {
        const HWND named = CreateWindowExW(WS_EX_TOOLWINDOW, c.className, c.title, WS_POPUP, 0, -31, 100, 31, nullptr,
                                           nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(named);
        ASSERT_EQ(SetHook(named, 31), 1);
        Received.clear();
        ArriveAtRowZero(3);
        // How many: the settling moves add arrivals of their own.
        EXPECT_EQ(!Received.empty(), c.sent)
            << testing::PrintToString(std::wstring(c.className)) << " " << testing::PrintToString(std::wstring(c.title))
            << ": " << Received;
        UnhookWindowsHookEx(static_cast<HHOOK>(LongToHandle(static_cast<LONG>(record_->HookHandle))));
        DestroyWindow(named);
    }
}

// A window of the panel's class and title whose thread handles nothing for a while (a slide, a
// hung panel): no arrival or departure waits on it, so the thread's mouse messages are handled
// at once, and it gets the messages once it handles again.
TEST_F(EdgeHook, APanelWindowThatHandlesNothingForAWhileHoldsNoMessageAndGetsThemAfter) {
    // Wine reports a message's time and the tick count in whole milliseconds, queued to handled.
    constexpr DWORD kDeliveryMs = 20;
    {
        const TStillWindow busy(edgewatch::kPanelClass, edgewatch::kPanelTitle);
        ASSERT_TRUE(busy.Handle());
        ASSERT_EQ(SetHook(busy.Handle(), 31), 1);
        LongestMoveWait = 0;
        ArriveAtRowZero(5);
        EXPECT_LE(LongestMoveWait, kDeliveryMs);
        EXPECT_EQ(Received, "") << "while it handles nothing";
        UnhookWindowsHookEx(static_cast<HHOOK>(LongToHandle(static_cast<LONG>(record_->HookHandle))));
    }
    ASSERT_FALSE(Received.empty()) << "the arrivals were lost";
    EXPECT_EQ(Received[0], 'S');
}

}  // namespace
