// The bar by keyboard: the system-wide hotkey, the keys of the strip and its focus mark.
#include <algorithm>
#include <functional>
#include <utility>

#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "core/StripKeys.h"
#include "framework/SpeedButton.h"

namespace {

constexpr int kHotKeyId = 1;

bool ShiftDown() {
    return GetKeyState(VK_SHIFT) < 0;
}

}  // namespace

// Made with the window, from the constructor.
void TMainFrm::InitKeyboard() {
    hotKey_ = std::make_unique<fw::TGlobalHotKey>(Handle(), kHotKeyId);
    OnMessage(WM_HOTKEY, [this](fw::TMessage& m) { WMHotKey(m); });
    const std::function<void(fw::TMessage&)> strip = [this](fw::TMessage& m) { StripMessage(m); };
    for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_SYSKEYDOWN), UINT(WM_KEYUP), UINT(WM_SYSKEYUP),
                         UINT(WM_SETFOCUS), UINT(WM_KILLFOCUS), UINT(WM_GETOBJECT), kOpenStripButton})
        BtnsPanel->OnMessage(message, strip);
}

void TMainFrm::StripMessage(fw::TMessage& Message) {
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        StripFocusChanged(Message.Msg == WM_SETFOCUS);
        return;
    case WM_GETOBJECT:
        Message.Result = accessible_.Answer(Message.WParam, Message.LParam);
        return;
    case kOpenStripButton: {
        const std::vector<fw::TSpeedButton*> buttons = StripButtons();
        if (Message.WParam < buttons.size()) OpenButton(buttons[Message.WParam]);
        return;
    }
    default:
        StripKey(Message);
    }
}

bool TMainFrm::ApplyHotKey() {
    return hotKey_->Register(HotKey);
}

void TMainFrm::SuspendHotKey() {
    hotKey_->Unregister();
}

// The build makes the buttons from left to right.
std::vector<fw::TSpeedButton*> TMainFrm::StripButtons() const {
    std::vector<fw::TSpeedButton*> buttons;
    for (int i = 0; i < BtnsPanel->ComponentCount(); ++i)
        if (auto* button = dynamic_cast<fw::TSpeedButton*>(BtnsPanel->Components(i)))
            if (button->Visible() && button->Enabled()) buttons.push_back(button);
    return buttons;
}

void TMainFrm::WMHotKey(fw::TMessage& Message) {
    if (static_cast<int>(Message.WParam) != kHotKeyId) return;
    // Before the slide, which raises the bar to the front.
    if (!keyboardHeld_) {
        HWND owner = GetForegroundWindow();
        keyboardOwner_ = owner && GetAncestor(owner, GA_ROOT) != Handle() ? owner : nullptr;
    }
    SendMessageW(Handle(), WM_SHOWPANEL, 0, 0);
    // Under a modal dialog (About) the bar takes no input.
    if (Enabled()) TakeKeyboard();
}

void TMainFrm::TakeKeyboard() {
    pointerUsed_ = false;
    SetForegroundWindow(Handle());
    BtnsPanel->SetFocus();
    if (GetFocus() != BtnsPanel->Handle()) return;
    keyboardHeld_ = true;
    FocusButton(0);
}

// The strip gets the focus also from a drag and from the form's focus restore: that is no hold.
void TMainFrm::StripFocusChanged(bool Gained) {
    if (keyboardHeld_ && !Gained) EndKeyboardHold();
}

void TMainFrm::EndKeyboardHold() {
    keyboardHeld_ = false;
    for (fw::TSpeedButton* button : StripButtons()) button->SetFocusMark(false);
    ReleaseHold();
}

// To the window that had it before the hotkey, or to none; the strip's loss of the focus ends
// the hold.
void TMainFrm::GiveKeyboardBack() {
    HWND owner = std::exchange(keyboardOwner_, nullptr);
    if (owner && IsWindow(owner))
        SetForegroundWindow(owner);
    else
        ::SetFocus(nullptr);
    if (keyboardHeld_) EndKeyboardHold();
}

void TMainFrm::ReleaseHold() {
    const core::TReleasePlan plan = core::PlanKeyboardRelease(RevealState(), PointerOnBar());
    if (plan.StartTimer) {
        Timer->SetInterval(plan.TimerInterval);
        Timer->SetEnabled(true);
    }
    if (plan.Hide) PostMessageW(Handle(), WM_HIDEPANEL, 0, 0);
}

// Moves the mark to the button at Index (clamped to the strip) and tells screen readers.
void TMainFrm::FocusButton(int Index) {
    const std::vector<fw::TSpeedButton*> buttons = StripButtons();
    focusedButton_ = std::min(Index, static_cast<int>(buttons.size()) - 1);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) buttons[i]->SetFocusMark(i == focusedButton_);
    NotifyWinEvent(EVENT_OBJECT_FOCUS, BtnsPanel->Handle(), OBJID_CLIENT, focusedButton_ + 1);
}

void TMainFrm::StripKey(fw::TMessage& Message) {
    const HWND strip = BtnsPanel->Handle();
    const auto passOn = [&] { Message.Result = DefWindowProcW(strip, Message.Msg, Message.WParam, Message.LParam); };
    const uint32_t key = static_cast<uint32_t>(Message.WParam);
    const bool pressed = Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN;
    if (drag_.State == TDragState::Dragging && key == VK_ESCAPE) {
        if (pressed) CancelButtonDrag();
        return;
    }
    // Without the hold the strip's keys are the window's defaults.
    if (!keyboardHeld_) return passOn();
    const std::vector<fw::TSpeedButton*> buttons = StripButtons();
    const auto action =
        core::StripKeyAction(key, ShiftDown(), focusedButton_, static_cast<int>(buttons.size()));
    if (!action) return passOn();
    // The release of a key the strip took: the default handling would make the menu key's
    // release a second context menu.
    if (!pressed) return;
    switch (action->Command) {
    case core::TStripCommand::Focus:
        FocusButton(action->Focus);
        return;
    case core::TStripCommand::Open:
        OpenButton(buttons[static_cast<size_t>(action->Focus)]);
        return;
    case core::TStripCommand::Menu:
        ShowButtonMenu(buttons[static_cast<size_t>(action->Focus)]);
        return;
    case core::TStripCommand::Dismiss:
        GiveKeyboardBack();
        SendMessageW(Handle(), WM_HIDEPANEL, 0, 0);
        return;
    }
}

void TMainFrm::OpenButton(fw::TSpeedButton* Button) {
    if (EntryOf(Button))
        GuardedLaunch(Button, true);
    else
        Button->Click();
}

// The bar's menu below the button, as a right click on it opens it.
void TMainFrm::ShowButtonMenu(fw::TSpeedButton* Button) {
    const RECT at = Button->ScreenRect();
    PopupMenu->SetPopupComponent(Button);
    PopupMenu->Popup(at.left, at.bottom);
    // A command of the menu may have rebuilt the strip.
    if (keyboardHeld_) FocusButton(focusedButton_);
}
