// The strip for screen readers: its buttons as the children of its accessible object.
#include "framework/Shell.h"
#include "framework/SpeedButton.h"
#include "strip/Strip.h"

namespace {

const wchar_t kOpenAction[] = L"Открыть";

}  // namespace

HWND TStrip::TStripAccess::Window() {
    return strip_.Handle();
}

int TStrip::TStripAccess::ElementCount() {
    return static_cast<int>(strip_.StripButtons().size());
}

fw::TAccessibleItem TStrip::TStripAccess::Element(int Index) {
    fw::TAccessibleItem item;
    if (Index < 0) {
        item.Name = strip_.name_;
        item.Role = ROLE_SYSTEM_TOOLBAR;
        item.State = STATE_SYSTEM_FOCUSABLE | (GetFocus() == Window() ? STATE_SYSTEM_FOCUSED : 0);
        item.Screen = strip_.ScreenRect();
        return item;
    }
    const fw::TSpeedButton* button = strip_.StripButtons().at(static_cast<size_t>(Index));
    // The hint's first line: the shortcut's name, without the description that may follow.
    item.Name = button->Hint().substr(0, button->Hint().find_first_of(L"\r\n"));
    item.DefaultAction = kOpenAction;
    item.State = STATE_SYSTEM_FOCUSABLE;
    if (Index == strip_.FocusedButton()) item.State |= STATE_SYSTEM_FOCUSED;
    if (button->Hot()) item.State |= STATE_SYSTEM_HOTTRACKED;
    if (button->Down()) item.State |= STATE_SYSTEM_PRESSED;
    item.Screen = button->ScreenRect();
    return item;
}

// The comment of the shortcut file, read anew: the hint holds it only when descriptions are
// shown in hints.
std::wstring TStrip::TStripAccess::Description(int Index) {
    const TBtndata* entry = Index < 0 ? nullptr : strip_.EntryOf(strip_.StripButtons().at(static_cast<size_t>(Index)));
    if (!entry) return {};
    fw::ComScope com;
    fw::TShellLinkReader link;
    if (!link.Created() || !link.Load(entry->FileName)) return {};
    return link.Description();
}

int TStrip::TStripAccess::FocusedElement() {
    if (GetFocus() != Window()) return -2;
    return strip_.FocusedButton();
}

void TStrip::TStripAccess::DoDefaultAction(int Index) {
    PostMessageW(Window(), kOpenStripButton, static_cast<WPARAM>(Index), 0);
}
