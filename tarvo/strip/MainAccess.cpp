// The strip for screen readers: its buttons as the children of its accessible object.
#include "panel/Main.h"
#include "framework/SpeedButton.h"

namespace {

const wchar_t kOpenAction[] = L"Открыть";

}  // namespace

HWND TMainFrm::TStripAccess::Window() {
    return panel_.BtnsPanel->Handle();
}

int TMainFrm::TStripAccess::ElementCount() {
    return static_cast<int>(panel_.StripButtons().size());
}

fw::TAccessibleItem TMainFrm::TStripAccess::Element(int Index) {
    fw::TAccessibleItem item;
    if (Index < 0) {
        item.Name = panel_.StaticText1->Text();
        item.Role = ROLE_SYSTEM_TOOLBAR;
        item.State = STATE_SYSTEM_FOCUSABLE | (GetFocus() == Window() ? STATE_SYSTEM_FOCUSED : 0);
        item.Screen = panel_.BtnsPanel->ScreenRect();
        return item;
    }
    const fw::TSpeedButton* button = panel_.StripButtons().at(static_cast<size_t>(Index));
    // The hint's first line: the shortcut's name, without the description that may follow.
    item.Name = button->Hint().substr(0, button->Hint().find_first_of(L"\r\n"));
    item.DefaultAction = kOpenAction;
    item.State = STATE_SYSTEM_FOCUSABLE;
    if (Index == panel_.FocusedButton()) item.State |= STATE_SYSTEM_FOCUSED;
    if (button->Hot()) item.State |= STATE_SYSTEM_HOTTRACKED;
    if (button->Down()) item.State |= STATE_SYSTEM_PRESSED;
    item.Screen = button->ScreenRect();
    return item;
}

// The comment of the shortcut file, read anew: the hint holds it only when descriptions are
// shown in hints.
std::wstring TMainFrm::TStripAccess::Description(int Index) {
    const TBtndata* entry = Index < 0 ? nullptr : panel_.EntryOf(panel_.StripButtons().at(static_cast<size_t>(Index)));
    if (!entry) return {};
    fw::ComScope com;
    fw::TShellLinkReader link;
    if (!link.Created() || !link.Load(entry->FileName)) return {};
    return link.Description();
}

int TMainFrm::TStripAccess::FocusedElement() {
    if (GetFocus() != Window()) return -2;
    return panel_.FocusedButton();
}

void TMainFrm::TStripAccess::DoDefaultAction(int Index) {
    PostMessageW(Window(), kOpenStripButton, static_cast<WPARAM>(Index), 0);
}
