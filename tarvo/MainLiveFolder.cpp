// The bar follows its folder: a change there rebuilds it by itself, once the changes have gone
// quiet and nothing holds the bar (the settings dialog, a held button, a menu, a message box).
#include "Main.h"

#include <dbt.h>

#include "FolderWatch.h"
#include "core/LiveRebuild.h"

namespace {

// Posted to the panel window by the folder watch.
constexpr UINT WM_FOLDERCHANGED = WM_APP + 1;

struct TThreadWindows {
    HWND Bar;
    bool OtherShown = false;
};

// A window of the program that takes the user's attention: a dialog or a message box. Hints and
// the application's hidden window do not count.
BOOL CALLBACK FindOtherWindow(HWND Wnd, LPARAM Param) {
    auto* windows = reinterpret_cast<TThreadWindows*>(Param);
    if (Wnd == windows->Bar || !IsWindowVisible(Wnd)) return TRUE;
    if (GetWindowLongPtrW(Wnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) return TRUE;
    wchar_t name[32] = L"";
    GetClassNameW(Wnd, name, 32);
    if (lstrcmpiW(name, L"tooltips_class32") == 0 || lstrcmpW(name, L"#32768") == 0) return TRUE;
    if (fw::Application && Wnd == fw::Application->Handle()) return TRUE;
    windows->OtherShown = true;
    return FALSE;
}

}  // namespace

void TMainFrm::MakeLiveFolder() {
    LiveRebuildTimer = new fw::TTimer(this);
    LiveRebuildTimer->SetEnabled(false);
    LiveRebuildTimer->OnTimer = [this](fw::TObject* s) { LiveRebuildTimerTimer(s); };
    OnMessage(WM_FOLDERCHANGED, [this](fw::TMessage&) { FolderChanged(); });
    // A drive that comes later may bring the folder.
    OnMessage(WM_DEVICECHANGE, [this](fw::TMessage& m) {
        if (m.WParam == DBT_DEVICEARRIVAL || m.WParam == DBT_DEVICEREMOVECOMPLETE) FolderChanged();
    });
}

void TMainFrm::FollowFolder() {
    // Any build has just read the folder: what was pending is seen.
    changePending_ = false;
    LiveRebuildTimer->SetEnabled(false);
    if (!folderWatch_) folderWatch_ = std::make_unique<TFolderWatch>(Handle(), WM_FOLDERCHANGED);
    folderWatch_->Follow(LnkDir);
}

void TMainFrm::FolderChanged() {
    const uint32_t now = ReadTickCount();
    if (!changePending_) {
        changePending_ = true;
        firstChangeTick_ = now;
    }
    LiveRebuildTimer->SetEnabled(false);
    LiveRebuildTimer->SetInterval(core::RebuildDelayMs(now - firstChangeTick_));
    LiveRebuildTimer->SetEnabled(true);
}

bool TMainFrm::LiveRebuildMustWait() const {
    if (ModalShown || BtnPressed) return true;
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &gui) &&
        (gui.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE | GUI_INMOVESIZE)))
        return true;
    TThreadWindows windows{Handle()};
    EnumThreadWindows(GetCurrentThreadId(), FindOtherWindow, reinterpret_cast<LPARAM>(&windows));
    return windows.OtherShown;
}

void TMainFrm::LiveRebuildTimerTimer(fw::TObject*) {
    if (LiveRebuildMustWait()) {
        LiveRebuildTimer->SetInterval(core::kRebuildRetryMs);
        return;
    }
    LiveRebuildTimer->SetEnabled(false);
    // A parent's change while the folder is still missing brings nothing to show.
    if (folderWatch_ && !folderWatch_->WatchesFolder()) {
        folderWatch_->Follow(LnkDir);
        if (!folderWatch_->WatchesFolder()) {
            changePending_ = false;
            return;
        }
    }
    BuildButtons(L"");
}
