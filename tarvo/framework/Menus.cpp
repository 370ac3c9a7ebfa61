#include "framework/Menus.h"

#include "framework/Controls.h"
#include "framework/Application.h"
#include "framework/Handles.h"

namespace fw {

TMenuItem::TMenuItem(TComponent* AOwner, std::wstring ACaption)
    : TComponent(AOwner), Caption(std::move(ACaption)) {}

TMenuItem::TMenuItem(TComponent* AOwner, const TMenuItemArgs& Args) : TMenuItem(AOwner, Args.Caption) {
    OnClick = Args.OnClick;
    if (Args.Menu) Args.Menu->Add(this);
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

void TPopupMenu::SetPopupComponent(TComponent* AComponent) {
    Rewatch(popupComponent_, AComponent);
    popupComponent_ = AComponent;
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && AComponent == popupComponent_) popupComponent_ = nullptr;
}

void TPopupMenu::Popup(int X, int Y) {
    if (OnPopup) OnPopup(this);
    UniqueMenu menu(CreatePopupMenu());
    if (!menu) return;
    for (size_t i = 0; i < items_.size(); ++i) {
        const TMenuItem* item = items_[i];
        if (!item->Visible) continue;
        if (item->Caption == L"-")
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu.get(), MF_STRING | (item->Enabled ? 0 : MF_GRAYED), i + 1, item->Caption.c_str());
    }
    auto* ownerControl = dynamic_cast<TWinControl*>(Owner());
    HWND window = ownerControl ? ownerControl->Handle() : Application->Handle();
    // The menu closes properly on an outside click only while its window is in the foreground.
    SetForegroundWindow(window);
    const UINT chosen = static_cast<UINT>(TrackPopupMenuEx(
        menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, X, Y, window, nullptr));
    PostMessageW(window, WM_NULL, 0, 0);
    if (chosen > 0 && chosen <= items_.size()) items_[chosen - 1]->Click();
}

}  // namespace fw
