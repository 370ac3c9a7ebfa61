// The strip for screen readers: its buttons as the children of its accessible object.
#include "Main.h"
#include "framework/SpeedButton.h"

namespace {

const wchar_t kOpenAction[] = L"Открыть";

// The first line of a hint: a shortcut's name, without the description that may follow.
std::wstring FirstLine(const std::wstring& Hint) {
    return Hint.substr(0, Hint.find_first_of(L"\r\n"));
}

// The comment a shortcut file carries, read anew: the hint holds it only when descriptions
// are shown in hints.
std::wstring ShortcutComment(const std::wstring& File) {
    fw::ComScope com;
    fw::TShellLinkReader link;
    if (!link.Created() || !link.Load(File)) return {};
    return link.Description();
}

}  // namespace

fw::TAccessibleSource TMainFrm::StripAccessSource() {
    fw::TAccessibleSource source;
    source.Wnd = BtnsPanel->Handle();
    source.Name = StaticText1->Text();
    source.Count = [this] { return static_cast<int>(StripButtons().size()); };
    source.Item = [this](int Index) { return StripAccessItem(Index); };
    source.Description = [this](int Index) {
        const TBtndata* entry = EntryOf(StripButtons().at(static_cast<size_t>(Index)));
        return entry ? ShortcutComment(entry->FileName) : std::wstring();
    };
    source.Focused = [this] { return FocusedButton(); };
    source.DoDefaultAction = [this](int Index) {
        PostMessageW(BtnsPanel->Handle(), kOpenStripButton, static_cast<WPARAM>(Index), 0);
    };
    return source;
}

fw::TAccessibleItem TMainFrm::StripAccessItem(int Index) {
    fw::TSpeedButton* button = StripButtons().at(static_cast<size_t>(Index));
    fw::TAccessibleItem item;
    item.Name = FirstLine(button->Hint());
    item.DefaultAction = kOpenAction;
    item.Role = ROLE_SYSTEM_PUSHBUTTON;
    item.State = STATE_SYSTEM_FOCUSABLE;
    if (Index == FocusedButton()) item.State |= STATE_SYSTEM_FOCUSED;
    if (button->Hot()) item.State |= STATE_SYSTEM_HOTTRACKED;
    if (button->Down()) item.State |= STATE_SYSTEM_PRESSED;
    item.Screen = button->ScreenRect();
    return item;
}
