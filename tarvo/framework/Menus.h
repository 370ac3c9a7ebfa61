// Popup menus: items are kept as components; the Windows menu is built each time it opens.
#pragma once
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace fw {

class TPopupMenu;

struct TMenuItemArgs {
    TPopupMenu* Menu = nullptr;  // the item goes after the menu's others
    std::wstring Caption = {};   // "-" is a separator line
    TNotifyEvent OnClick = {};
};

class TMenuItem : public TComponent {
public:
    TMenuItem(TComponent* AOwner, std::wstring ACaption);
    TMenuItem(TComponent* AOwner, const TMenuItemArgs& Args);

    std::wstring Caption;  // "-" is a separator line
    bool Visible = true;
    bool Enabled = true;  // shown greyed, not to be chosen, when false
    TNotifyEvent OnClick;

    void Click();
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);

    void Add(TMenuItem* Item) { items_.push_back(Item); }
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Runs OnPopup, shows the visible items at the screen point and runs the chosen item's OnClick.
    void Popup(int X, int Y);

    TNotifyEvent OnPopup;
    // The control over which the menu was last opened; null once that control is freed.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* AComponent);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TComponent* popupComponent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

}  // namespace fw
