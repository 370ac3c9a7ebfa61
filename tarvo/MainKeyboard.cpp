// The bar by keyboard: the system-wide hotkey, the keys of the strip and its focus mark.
#include <algorithm>
#include <utility>

#include "Main.h"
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
    accessible_ = std::make_unique<fw::TAccessibleHolder>(StripAccessSource());
    OnMessage(WM_HOTKEY, [this](fw::TMessage& m) { WMHotKey(m); });
    for (UINT key : {WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP, WM_SYSKEYUP})
        BtnsPanel->OnMessage(key, [this](fw::TMessage& m) { StripKey(m); });
    BtnsPanel->OnMessage(WM_SETFOCUS, [this](fw::TMessage&) { StripFocusChanged(true); });
    BtnsPanel->OnMessage(WM_KILLFOCUS, [this](fw::TMessage&) { StripFocusChanged(false); });
    BtnsPanel->OnMessage(WM_GETOBJECT, [this](fw::TMessage& m) { m.Result = accessible_->Answer(m.WParam, m.LParam); });
    BtnsPanel->OnMessage(kOpenStripButton, [this](fw::TMessage& m) {
        const std::vector<fw::TSpeedButton*> buttons = StripButtons();
        if (m.WParam < buttons.size()) OpenButton(buttons[m.WParam]);
    });
}

bool TMainFrm::ApplyHotKey() {
    return hotKey_->Register(HotKey);
}

void TMainFrm::SuspendHotKey() {
    hotKey_->Unregister();
}

std::vector<fw::TSpeedButton*> TMainFrm::StripButtons() const {
    std::vector<fw::TSpeedButton*> buttons;
    for (int i = 0; i < BtnsPanel->ComponentCount(); ++i)
        if (auto* button = dynamic_cast<fw::TSpeedButton*>(BtnsPanel->Components(i)))
            if (button->Visible() && button->Enabled()) buttons.push_back(button);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const fw::TSpeedButton* a, const fw::TSpeedButton* b) { return a->Left() < b->Left(); });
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
    if (IsWindowEnabled(Handle())) TakeKeyboard();
}

void TMainFrm::TakeKeyboard() {
    focusedButton_ = 0;
    SetForegroundWindow(Handle());
    if (GetFocus() == BtnsPanel->Handle())
        FocusButton(0);
    else
        BtnsPanel->SetFocus();  // the focus handler shows the mark
}

void TMainFrm::StripFocusChanged(bool Gained) {
    keyboardHeld_ = Gained;
    if (Gained) {
        FocusButton(std::max(focusedButton_, 0));
        return;
    }
    for (fw::TSpeedButton* button : StripButtons()) button->SetFocusMark(false);
    POINT at = ReadCursorPos();
    RECT bar;
    GetWindowRect(Handle(), &bar);
    const core::TReleasePlan plan = core::PlanKeyboardRelease(RevealState(), PtInRect(&bar, at) != FALSE);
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
    case core::TStripCommand::Dismiss: {
        HWND owner = std::exchange(keyboardOwner_, nullptr);
        if (owner && IsWindow(owner))
            SetForegroundWindow(owner);
        else
            ::SetFocus(nullptr);
        SendMessageW(Handle(), WM_HIDEPANEL, 0, 0);
        return;
    }
    }
}

void TMainFrm::OpenButton(fw::TSpeedButton* Button) {
    if (EntryOf(Button))
        GuardedLaunch(Button, [] { return true; });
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
