#include "world/ChoiceMenu.h"

#include <commctrl.h>

#include "framework/Handles.h"

namespace {

// The owner draws the pictures (HBMMENU_CALLBACK) from the image list while the menu is open:
// a menu of thousands of shortcuts holds no bitmap of its own.
LRESULT CALLBACK DrawMenuPictures(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR Data) {
    const auto* images = reinterpret_cast<const fw::TImageList*>(Data);
    // At the size of a menu check mark's box.
    const int side = GetSystemMetrics(SM_CXSMICON);
    if (Msg == WM_MEASUREITEM && WParam == 0) {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(LParam);
        if (item->CtlType == ODT_MENU) {
            item->itemWidth = static_cast<UINT>(side);
            item->itemHeight = static_cast<UINT>(side);
            return TRUE;
        }
    }
    if (Msg == WM_DRAWITEM && WParam == 0) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
        if (item->CtlType == ODT_MENU) {
            const RECT& at = item->rcItem;
            images->DrawSized(item->hDC, static_cast<int>(item->itemData), at.left,
                              at.top + (at.bottom - at.top - side) / 2, side);
            return TRUE;
        }
    }
    return DefSubclassProc(Wnd, Msg, WParam, LParam);
}

// The owner draws the menu's pictures while it lives.
class TPictureDrawing {
public:
    TPictureDrawing(HWND Owner, const fw::TImageList* Images)
        : owner_(Owner), drawing_(Images && SetWindowSubclass(Owner, DrawMenuPictures, kId, reinterpret_cast<DWORD_PTR>(Images))) {}
    ~TPictureDrawing() {
        if (drawing_) RemoveWindowSubclass(owner_, DrawMenuPictures, kId);
    }
    TPictureDrawing(const TPictureDrawing&) = delete;
    TPictureDrawing& operator=(const TPictureDrawing&) = delete;
    bool Drawing() const { return drawing_; }

private:
    static constexpr UINT_PTR kId = 1;
    HWND owner_;
    bool drawing_;
};

}  // namespace

std::optional<size_t> ChooseFromMenu(HWND Owner, const std::vector<TMenuChoice>& Items, const fw::TImageList* Images,
                                     POINT At) {
    fw::UniqueMenu menu(CreatePopupMenu());
    if (!menu) return std::nullopt;
    const TPictureDrawing pictures(Owner, Images);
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
        if (pictures.Drawing() && item.Image >= 0) {
            info.fMask |= MIIM_BITMAP | MIIM_DATA;
            info.hbmpItem = HBMMENU_CALLBACK;
            info.dwItemData = static_cast<ULONG_PTR>(item.Image);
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
