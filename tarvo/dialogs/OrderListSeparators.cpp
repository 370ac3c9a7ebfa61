/*
 * Gives a list box commands for putting in and taking out separator lines. A separator is an
 * ordinary line whose text equals kSeparatorMarker; no other record of it is kept, so moving the
 * line moves the separator. AddSeparatorCommands hooks the key and context menu messages, and both
 * ways end in InsertSeparatorLine or DeleteSeparatorLine, which work on the current selection and
 * leave a fitting one behind.
 */
#include "dialogs/OrderListSeparators.h"

#include <windowsx.h>

#include <algorithm>

#include "world/ChoiceMenu.h"
#include "core/Separator.h"

namespace {

bool SeparatorSelected(const fw::TListBox& List) {
    const int index = List.ItemIndex();
    return index >= 0 && List.Items.Strings(index) == core::kSeparatorMarker;
}

// The menu at the pointer (a right click, which selects the line under it first) or, from the
// keyboard, at the selected line.
void ShowSeparatorMenu(fw::TListBox& List, LPARAM Where) {
    const HWND list = List.Handle();
    POINT at{GET_X_LPARAM(Where), GET_Y_LPARAM(Where)};
    // WM_CONTEXTMENU carries -1 when it comes from the keyboard, otherwise screen coordinates,
    // which can be negative on a monitor left of or above the primary one.
    if (Where != -1) {
        POINT inList = at;
        ScreenToClient(list, &inList);
        // The list box expects client coordinates. Its answer holds the nearest line in the low
        // word and a nonzero high word for a point outside, which leaves the selection alone.
        const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(inList.x, inList.y));
        if (HIWORD(hit) == 0) List.SetItemIndex(LOWORD(hit));
    } else {
        RECT line{};
        // With nothing selected the index is -1, and the menu opens at the first line instead.
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(std::max(List.ItemIndex(), 0)), reinterpret_cast<LPARAM>(&line));
        at = {line.left, line.bottom};
        ClientToScreen(list, &at);
    }
    std::vector<TMenuChoice> choices{{L"Вставить разделитель"}};
    // Asked after a right click has moved the selection, so the second choice is there only if the
    // line under the pointer is a separator. The order of the choices is what the 0 and 1 below
    // refer to; a menu closed without a choice matches neither.
    if (SeparatorSelected(List)) choices.push_back({L"Удалить разделитель"});
    const std::optional<size_t> chosen = ChooseFromMenu(GetAncestor(list, GA_ROOT), choices, nullptr, at);
    if (chosen == 0u) InsertSeparatorLine(List);
    if (chosen == 1u) DeleteSeparatorLine(List);
}

}  // namespace

void InsertSeparatorLine(fw::TListBox& List) {
    const int index = List.ItemIndex() >= 0 ? List.ItemIndex() : List.Items.Count();
    List.Items.Insert(index, core::kSeparatorMarker);
    List.SetItemIndex(index);
}

void DeleteSeparatorLine(fw::TListBox& List) {
    if (!SeparatorSelected(List)) return;
    const int index = List.ItemIndex();
    List.Items.Delete(index);
    // Taking out the last of four lines, index 3, selects index 2; taking out the only line gives
    // -1, no selection.
    List.SetItemIndex(std::min(index, List.Items.Count() - 1));
}

void AddSeparatorCommands(fw::TListBox* List) {
    List->OnMessage(WM_KEYDOWN, [List](fw::TMessage& Key) {
        if (Key.WParam == VK_INSERT) return InsertSeparatorLine(*List);
        // On a shortcut's line the Delete key does nothing, as DeleteSeparatorLine checks the
        // marker itself.
        if (Key.WParam == VK_DELETE) return DeleteSeparatorLine(*List);
        // Every other key as the list box's own class handles it.
        const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(List->Handle(), GCLP_WNDPROC));
        // The procedure comes from the window class, not from this window, so a procedure set on
        // the window itself is not entered again from here.
        Key.Result = CallWindowProcW(own, List->Handle(), Key.Msg, Key.WParam, Key.LParam);
    });
    List->OnMessage(WM_CONTEXTMENU, [List](fw::TMessage& Menu) { ShowSeparatorMenu(*List, Menu.LParam); });
}
