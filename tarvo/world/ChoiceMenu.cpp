#include "world/ChoiceMenu.h"

#include "framework/Handles.h"

namespace {

// The icon on the menu's own background, at the size of a menu check mark's box.
fw::UniqueBitmap MenuPicture(HICON Icon) {
    const int side = GetSystemMetrics(SM_CXSMICON);
    fw::UniqueBitmap bitmap;
    HDC screen = GetDC(nullptr);
    bitmap.reset(CreateCompatibleBitmap(screen, side, side));
    fw::UniqueMemoryDC dc(CreateCompatibleDC(screen));
    ReleaseDC(nullptr, screen);
    if (!bitmap || !dc) return bitmap;
    const fw::SelectedObject selected(dc.get(), bitmap.get());
    const RECT all{0, 0, side, side};
    FillRect(dc.get(), &all, GetSysColorBrush(COLOR_MENU));
    DrawIconEx(dc.get(), 0, 0, Icon, side, side, 0, nullptr, DI_NORMAL);
    return bitmap;
}

}  // namespace

std::optional<size_t> ChooseFromMenu(HWND Owner, const std::vector<TMenuChoice>& Items, POINT At) {
    fw::UniqueMenu menu(CreatePopupMenu());
    if (!menu) return std::nullopt;
    std::vector<fw::UniqueBitmap> pictures;  // live as long as the menu
    for (size_t i = 0; i < Items.size(); ++i) {
        const TMenuChoice& item = Items[i];
        // An ampersand in a name is shown, not taken for a mnemonic.
        std::wstring caption;
        for (wchar_t c : item.Caption) caption.append(c == L'&' ? 2 : 1, c);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STRING;
        info.wID = static_cast<UINT>(i + 1);
        info.dwTypeData = caption.data();
        if (item.Icon) {
            pictures.push_back(MenuPicture(item.Icon));
            info.fMask |= MIIM_BITMAP;
            info.hbmpItem = pictures.back().get();
        }
        InsertMenuItemW(menu.get(), static_cast<UINT>(i), TRUE, &info);
    }
    // The menu closes properly on an outside click only while its window is in the foreground.
    SetForegroundWindow(Owner);
    const UINT chosen = static_cast<UINT>(TrackPopupMenuEx(
        menu.get(), TPM_RETURNCMD | TPM_LEFTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, At.x, At.y, Owner, nullptr));
    PostMessageW(Owner, WM_NULL, 0, 0);
    if (chosen == 0 || chosen > Items.size()) return std::nullopt;
    return chosen - 1;
}
