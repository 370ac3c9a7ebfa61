// The bar follows its folder: a change there rebuilds it by itself, once the changes have gone
// quiet and nothing holds the bar (the settings dialog, a held button, a menu, a message box).
#include "panel/Main.h"
#include "world/OutsideWorld.h"

#include <dbt.h>

#include "world/FolderWatch.h"
#include "core/LiveRebuild.h"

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
    // Any build has just read the folder: what was pending or asked for is seen.
    changePending_ = buildRequested_ = false;
    LiveRebuildTimer->SetEnabled(false);
    if (!folderWatch_) folderWatch_ = std::make_unique<TFolderWatch>(Handle(), WM_FOLDERCHANGED);
    folderWatch_->Follow(LnkDir);
}

void TMainFrm::FolderChanged() {
    const uint32_t now = World().ReadTickCount();
    if (!changePending_) {
        changePending_ = true;
        firstChangeTick_ = now;
    }
    LiveRebuildTimer->SetEnabled(false);
    LiveRebuildTimer->SetInterval(core::RebuildDelayMs(now - firstChangeTick_));
    LiveRebuildTimer->SetEnabled(true);
}

bool TMainFrm::BuildMustWait() const {
    if (ModalShown || BtnsPanel->BtnPressed) return true;
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &gui) &&
        (gui.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE | GUI_INMOVESIZE)))
        return true;
    // A modal window (a dialog, a message box) has disabled its owner: the bar or the
    // application's window.
    return !Enabled() || !IsWindowEnabled(fw::Application->Handle());
}

void TMainFrm::RequestBuild() {
    PostMessageW(Handle(), WM_REBUILDBUTTONS, 0, 0);
}

void TMainFrm::RequestedBuild() {
    if (!BuildMustWait()) return BuildButtons();
    // After the loop, or the hold, that runs now.
    buildRequested_ = true;
    LiveRebuildTimer->SetInterval(core::kRebuildRetryMs);
    LiveRebuildTimer->SetEnabled(true);
}

void TMainFrm::LiveRebuildTimerTimer(fw::TObject*) {
    if (BuildMustWait()) {
        LiveRebuildTimer->SetInterval(core::kRebuildRetryMs);
        return;
    }
    LiveRebuildTimer->SetEnabled(false);
    // A parent's change while the folder is still missing brings nothing to show.
    if (!buildRequested_ && folderWatch_ && !folderWatch_->WatchesFolder()) {
        folderWatch_->Follow(LnkDir);
        if (!folderWatch_->WatchesFolder()) {
            changePending_ = false;
            return;
        }
    }
    BuildButtons();
}
