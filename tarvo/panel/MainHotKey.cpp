// The bar by keyboard: the system-wide hotkey brings it and gives its strip the keyboard, which
// holds the bar in view until the keyboard leaves it.
#include <utility>

#include "panel/Main.h"
#include "world/OutsideWorld.h"

bool TMainFrm::ApplyHotKey() {
    return hotKey_->Register(HotKey);
}

void TMainFrm::SuspendHotKey() {
    hotKey_->Unregister();
}

void TMainFrm::WMHotKey(fw::TMessage& Message) {
    if (static_cast<int>(Message.WParam) != kHotKeyId) return;
    // Before the slide, which raises the bar to the front.
    if (!BtnsPanel->KeyboardHeld()) {
        HWND owner = GetForegroundWindow();
        keyboardOwner_ = owner && GetAncestor(owner, GA_ROOT) != Handle() ? owner : nullptr;
    }
    SendMessageW(Handle(), WM_SHOWPANEL, kShowInPlace, 0);
    // Under a modal dialog (About) the bar takes no input.
    if (!Enabled()) return;
    pointerUsed_ = false;
    SetForegroundWindow(Handle());
    BtnsPanel->TakeKeyboard();
}

void TMainFrm::GiveKeyboardBack() {
    HWND owner = std::exchange(keyboardOwner_, nullptr);
    if (owner && IsWindow(owner))
        SetForegroundWindow(owner);
    else
        ::SetFocus(nullptr);
    // The strip's loss of the focus ends the hold; where the focus did not move, this does.
    BtnsPanel->LetKeyboardGo();
}

void TMainFrm::ReleaseHold() {
    const core::TReleasePlan plan = core::PlanKeyboardRelease(RevealState(), PointerOnBar());
    if (plan.StartTimer) {
        Timer->SetInterval(plan.TimerInterval);
        Timer->SetEnabled(true);
    }
    if (plan.Hide) PostMessageW(Handle(), WM_HIDEPANEL, kHideIfPointerAway, 0);
}
