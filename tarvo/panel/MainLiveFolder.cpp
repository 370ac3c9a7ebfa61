// The bar follows its folder: a change there rebuilds it by itself, once the changes have gone
// quiet and nothing holds the bar (the settings dialog, a held button, a menu, a message box).
#include "panel/Main.h"
#include "world/OutsideWorld.h"

#include <dbt.h>

#include <algorithm>
#include <utility>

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

void TMainFrm::ListingFolder() {
    // The listing about to be taken sees the changes so far; one that comes while the build
    // reads is pending after it.
    changePending_ = false;
}

void TMainFrm::FollowFolder() {
    if (requested_ == TStripWork::None && !changePending_) LiveRebuildTimer->SetEnabled(false);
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
    if (building_ || ModalShown || BtnsPanel->BtnPressed) return true;
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &gui) &&
        (gui.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE | GUI_INMOVESIZE)))
        return true;
    // A modal window (a dialog, a message box) has disabled its owner: the bar or the
    // application's window.
    return !Enabled() || !IsWindowEnabled(fw::Application->Handle());
}

void TMainFrm::RequestBuild(TStripWork Work) {
    requested_ = std::max(requested_, Work);
    PostMessageW(Handle(), WM_REBUILDBUTTONS, 0, 0);
}

void TMainFrm::RequestedBuild() {
    if (requested_ == TStripWork::None) return;
    if (!BuildMustWait()) return RunRequested();
    // After the loop, the hold or the build that runs now.
    LiveRebuildTimer->SetInterval(core::kRebuildRetryMs);
    LiveRebuildTimer->SetEnabled(true);
}

void TMainFrm::RunRequested() {
    switch (std::exchange(requested_, TStripWork::None)) {
    case TStripWork::None:
        return;
    case TStripWork::Order:
        return ApplyOrder();
    case TStripWork::Changes:
        return ApplyFolderChanges();
    case TStripWork::Full:
        return BuildButtons();
    }
}

void TMainFrm::LiveRebuildTimerTimer(fw::TObject*) {
    if (BuildMustWait()) {
        LiveRebuildTimer->SetInterval(core::kRebuildRetryMs);
        return;
    }
    LiveRebuildTimer->SetEnabled(false);
    if (changePending_ && requested_ < TStripWork::Changes) {
        // A parent's change while the folder is still missing brings nothing to show.
        if (folderWatch_ && !folderWatch_->WatchesFolder()) {
            folderWatch_->Follow(LnkDir);
            if (!folderWatch_->WatchesFolder()) {
                changePending_ = false;
                return RunRequested();
            }
        }
        requested_ = TStripWork::Changes;
    }
    RunRequested();
}
