// The strip by keyboard: the focus mark over the buttons and its keys, and the drag's Esc.
#include <algorithm>
#include <utility>

#include "core/StripKeys.h"
#include "framework/SpeedButton.h"
#include "strip/Strip.h"

namespace {

bool ShiftDown() {
    return GetKeyState(VK_SHIFT) < 0;
}

}  // namespace

void TStrip::StripMessage(fw::TMessage& Message) {
    switch (Message.Msg) {
    case WM_KILLFOCUS:
        // The strip also gets the focus from a drag and from the form's focus restore: no hold.
        if (keyboardHeld_) EndKeyboardHold();
        return;
    case WM_GETOBJECT:
        Message.Result = accessible_.Answer(Message.WParam, Message.LParam);
        return;
    case kOpenStripButton: {
        const std::vector<fw::TSpeedButton*> buttons = StripButtons();
        if (Message.WParam < buttons.size()) OpenButton(buttons[Message.WParam]);
        return;
    }
    case kClickEntry:
        ClickEntry(static_cast<uint32_t>(Message.WParam), Message.LParam != 0);
        return;
    default:
        StripKey(Message);
    }
}

bool TStrip::TakeKeyboard() {
    SetFocus();
    if (GetFocus() != Handle()) return false;
    keyboardHeld_ = true;
    FocusButton(0);
    return true;
}

void TStrip::LetKeyboardGo() {
    if (keyboardHeld_) EndKeyboardHold();
}

void TStrip::EndKeyboardHold() {
    keyboardHeld_ = false;
    // No mark shows when the strip gets the focus again without the hold.
    ForgetFocusedChild();
    if (events_.OnHoldReleased) events_.OnHoldReleased();
}

int TStrip::FocusedButton() const {
    if (!keyboardHeld_) return -1;
    const std::vector<fw::TSpeedButton*> buttons = StripButtons();
    const auto it = std::find(buttons.begin(), buttons.end(), FocusedChild());
    return it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin());
}

// Moves the focus to the button at Index (clamped to the strip) and tells screen readers.
void TStrip::FocusButton(int Index) {
    const std::vector<fw::TSpeedButton*> buttons = StripButtons();
    const int focused = std::min(Index, static_cast<int>(buttons.size()) - 1);
    if (focused >= 0) buttons[static_cast<size_t>(focused)]->SetFocus();
    NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, focused + 1);
}

void TStrip::StripKey(fw::TMessage& Message) {
    const auto passOn = [&] { Message.Result = DefWindowProcW(Handle(), Message.Msg, Message.WParam, Message.LParam); };
    const uint32_t key = static_cast<uint32_t>(Message.WParam);
    const bool pressed = Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN;
    if (drag_.State == TDragState::Dragging && key == VK_ESCAPE) {
        if (pressed) CancelButtonDrag();
        return;
    }
    // Without the hold the strip's keys are the window's defaults.
    if (!keyboardHeld_) return passOn();
    const std::vector<fw::TSpeedButton*> buttons = StripButtons();
    const auto action = core::StripKeyAction(key, ShiftDown(), FocusedButton(), static_cast<int>(buttons.size()));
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
        if (events_.OnDismiss) events_.OnDismiss();
        return;
    }
}

void TStrip::OpenButton(fw::TSpeedButton* Button) {
    if (const TBtndata* entry = EntryOf(Button))
        PostClick(entry->Id, true);
    else
        Button->Click();
}

// The bar's menu below the button, as a right click on it opens it.
void TStrip::ShowButtonMenu(fw::TSpeedButton* Button) {
    const RECT at = Button->ScreenRect();
    const int focused = FocusedButton();
    popupMenu_->SetPopupComponent(Button);
    popupMenu_->Popup(at.left, at.bottom);
    // A command of the menu may have rebuilt the strip.
    if (keyboardHeld_) FocusButton(focused);
}
