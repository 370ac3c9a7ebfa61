#include "framework/ComCtrls.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "text/NumberText.h"
#include "text/SpinText.h"
#include "framework/Exception.h"

namespace fw {

// --- TSpinEdit

namespace {

std::wstring DecimalSeparator() {
    wchar_t separator[8] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return separator;
}

}  // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner, const TSpinEditArgs& Args) : TEdit(AOwner) {
    Place(Args.At);
    // The range comes before the value, because SetValue clamps to the range that the up-down
    // control holds at that moment.
    SetRange({Args.MinValue, Args.MaxValue}, 1);
    SetValue(Args.MinValue);
    SetEnabled(Args.Enabled);
}

TSpinEdit::~TSpinEdit() {
    // With the edit's window gone its parent took the up-down control along.
    if (Handle() && upDown_) DestroyWindow(upDown_);
}

void TSpinEdit::CreateWnd() {
    TEdit::CreateWnd();
    const TRectI pair = TEdit::Bounds();  // the edit's window has the whole bounds so far
    DWORD style = WS_CHILD | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
    if (Visible()) style |= WS_VISIBLE;
    if (!Enabled()) style |= WS_DISABLED;
    const int upDownWidth = GetSystemMetrics(SM_CXVSCROLL);
    upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, style, 0, 0, upDownWidth, pair.Height,
                              GetParent(Handle()), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!upDown_) ThrowLastError(L"CreateWindowExW", L"Cannot create an up-down control");
    upDownWidth_ = upDownWidth;
    SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Handle()), 0);
    // The edit leaves the right part of the bounds to the up-down control.
    arranging_ = true;
    SetWindowPos(Handle(), nullptr, pair.Left, pair.Top, std::max(0, pair.Width - upDownWidth_), pair.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    arranging_ = false;
}

TRectI TSpinEdit::Bounds() const {
    TRectI pair = TEdit::Bounds();
    pair.Width += upDownWidth_;
    return pair;
}

TSpinEdit::TRange TSpinEdit::Range() const {
    INT lo = 0, hi = 0;
    SendMessageW(upDown_, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    return {lo, hi};
}

void TSpinEdit::SetRange(TRange ARange, int32_t AIncrement) {
    // The up-down control may write its own position into the edit; the text stays the value.
    const std::wstring text = Text();
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(ARange.Min), static_cast<LPARAM>(ARange.Max));
    // A single acceleration entry that applies from second 0: the step stays the same however long
    // the arrow is held. An increment of 0 or less becomes 1.
    UDACCEL step{0, static_cast<UINT>(std::max(1, AIncrement))};
    SendMessageW(upDown_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    if (Text() != text) SetText(text);
}

void TSpinEdit::SetIncrement(int32_t AValue) {
    SetRange(Range(), AValue);
}

int32_t TSpinEdit::Value() const {
    const TRange range = Range();
    return text::SpinValue(Text(), range.Min, range.Max);
}

void TSpinEdit::SetValue(int32_t AValue) {
    const TRange range = Range();
    // std::clamp needs a lower bound that is not above the upper one. With Min 5 and Max 0 the
    // upper bound is raised to 5, and the result is 5.
    SetText(text::DecimalText(std::clamp(AValue, range.Min, std::max(range.Min, range.Max))));
}

void TSpinEdit::PlaceUpDown() {
    RECT r;
    GetWindowRect(Handle(), &r);
    // The up-down control is a child of the edit's parent, so the screen rectangle is converted to
    // that parent's coordinates; the count of 2 covers both corners of the RECT.
    MapWindowPoints(HWND_DESKTOP, GetParent(Handle()), reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(upDown_, nullptr, r.right, r.top, upDownWidth_, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TSpinEdit::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_CHAR:
        if (text::SpinAcceptsChar(static_cast<wchar_t>(WParam), DecimalSeparator())) break;
        MessageBeep(MB_OK);
        Result = 0;
        return true;
    case WM_KILLFOCUS:
        if (const auto typed = text::ParseInteger(Text())) {
            const TRange range = Range();
            if (*typed < range.Min || *typed > range.Max) SetValue(*typed);
        }
        break;
    case WM_WINDOWPOSCHANGING:
        // A size given to the control is that of the pair.
        if (auto* pos = reinterpret_cast<WINDOWPOS*>(LParam); upDown_ && !arranging_ && !(pos->flags & SWP_NOSIZE))
            pos->cx = std::max(0, pos->cx - upDownWidth_);
        break;
    case WM_WINDOWPOSCHANGED:
        if (upDown_) PlaceUpDown();
        break;
    case WM_ENABLE:
        if (upDown_) EnableWindow(upDown_, static_cast<BOOL>(WParam));
        break;
    case WM_SHOWWINDOW:
        if (upDown_ && LParam == 0) ShowWindow(upDown_, WParam ? SW_SHOWNA : SW_HIDE);
        break;
    default:
        break;
    }
    return TEdit::WndProc(Msg, WParam, LParam, Result);
}

// --- TTrackBar

TTrackBar::TTrackBar(TComponent* AOwner, const TTrackBarArgs& Args) : TWinControl(AOwner) {
    SetTabStop(true);
    Place(Args.At);
    // The limits go in before the position, since the track bar would clamp the position to the
    // range it has at that time.
    SetMin(Args.Min);
    SetMax(Args.Max);
    SetFrequency(Args.Frequency);
    SetPosition(Args.Position);
}

void TTrackBar::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = TRACKBAR_CLASSW;
    Params.Style |= TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS;
}

void TTrackBar::SetMin(int AValue) {
    SendMessageW(Handle(), TBM_SETRANGEMIN, TRUE, AValue);
}

int TTrackBar::Min() const {
    return static_cast<int>(SendMessageW(Handle(), TBM_GETRANGEMIN, 0, 0));
}

void TTrackBar::SetMax(int AValue) {
    SendMessageW(Handle(), TBM_SETRANGEMAX, TRUE, AValue);
}

int TTrackBar::Max() const {
    return static_cast<int>(SendMessageW(Handle(), TBM_GETRANGEMAX, 0, 0));
}

void TTrackBar::SetPosition(int AValue) {
    SendMessageW(Handle(), TBM_SETPOS, TRUE, AValue);
}

int TTrackBar::Position() const {
    return static_cast<int>(SendMessageW(Handle(), TBM_GETPOS, 0, 0));
}

void TTrackBar::SetFrequency(int AValue) {
    SendMessageW(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(AValue), 0);
}

// --- TPageControl

TPageControl::TPageControl(TComponent* AOwner, const TPlacement& At) : TWinControl(AOwner) {
    Place(At);
}

void TPageControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.OwnClassName = L"TPageControl";
    Params.Style |= WS_CLIPCHILDREN;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
}

void TPageControl::CreateWnd() {
    tabs_ = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0,
                            Width(), Height(), Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tabs_) ThrowLastError(L"CreateWindowExW", L"Cannot create a tab control");
    SendMessageW(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
    LayOut();
}

RECT TPageControl::PageRect() const {
    RECT r{};
    GetClientRect(tabs_, &r);
    // With FALSE the message turns the whole area of the tab control into the part left for a
    // page. As the tab control sits at 0, 0 of the page control, the result holds in the
    // coordinates of the pages as well.
    SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    return r;
}

// The pages lie below the tab control in the window order, which is the order of the Tab key,
// so the tabs come before the controls of the page. The tab control's window leaves out the
// page area, where the page shows through.
void TPageControl::LayOut() {
    // Size messages can come while the window is still being created and there is no tab control
    // yet.
    if (!Handle() || !tabs_) return;
    const int width = ClientWidth(), height = ClientHeight();
    SetWindowPos(tabs_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT page = PageRect();
    HRGN outside = CreateRectRgn(0, 0, width, height);
    HRGN inside = CreateRectRgnIndirect(&page);
    CombineRgn(outside, outside, inside, RGN_DIFF);
    DeleteObject(inside);
    // After a successful call the system owns the region, and it must not be deleted here; only a
    // refused one is still ours.
    if (!SetWindowRgn(tabs_, outside, TRUE)) DeleteObject(outside);
    for (TTabSheet* p : pages_) p->SetBounds(page.left, page.top, page.right - page.left, page.bottom - page.top);
}

int TPageControl::IndexOf(const TTabSheet* Page) const {
    auto it = std::find(pages_.begin(), pages_.end(), Page);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

// A tab's item with the page's caption, for TCM_INSERTITEMW or TCM_SETITEMW.
void TPageControl::SendCaption(UINT Message, int Index, const TTabSheet* Page) {
    std::wstring caption = Page->Text();
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // pszText is not const, hence the local copy of the caption; it has to live only until
    // SendMessageW returns.
    item.pszText = caption.data();
    SendMessageW(tabs_, Message, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&item));
}

void TPageControl::InsertPage(TTabSheet* Page) {
    pages_.push_back(Page);
    SendCaption(TCM_INSERTITEMW, PageCount() - 1, Page);
    // The first tab, or one that starts another row, changes the page area, so the pages are laid
    // out after the insertion.
    LayOut();
    if (activePage_)
        Page->SetVisible(false);
    else
        SetActivePage(Page);
}

void TPageControl::RemovePage(TTabSheet* Page) {
    const int index = IndexOf(Page);
    if (index < 0) return;
    pages_.erase(pages_.begin() + index);
    // Forgotten before another page is chosen, so that ShowSelectedPage does not try to hide a
    // page that is being destroyed. With pages A, B and C and B active, removing B shows A, while
    // removing C leaves B active.
    if (activePage_ == Page) activePage_ = nullptr;
    if (!Handle()) return;
    SendMessageW(tabs_, TCM_DELETEITEM, static_cast<WPARAM>(index), 0);
    if (!activePage_ && !pages_.empty()) SetActivePage(pages_.front());
}

void TPageControl::RenamePage(TTabSheet* Page) {
    const int index = IndexOf(Page);
    if (index >= 0 && Handle()) SendCaption(TCM_SETITEMW, index, Page);
}

void TPageControl::SetActivePage(TTabSheet* APage) {
    const int index = IndexOf(APage);
    if (index < 0 || !Handle()) return;
    // Selecting a tab from code sends no notification.
    SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowSelectedPage();
}

void TPageControl::ShowSelectedPage() {
    const int index = static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0));
    TTabSheet* next = index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
    if (next == activePage_) return;
    const HWND focus = GetFocus();
    // Noted before the page is hidden: the focus must not stay on a control of an invisible page,
    // so it moves to the tabs. A focus elsewhere is left alone.
    const bool focusLeaves = activePage_ && focus && IsChild(activePage_->Handle(), focus);
    if (next) next->SetVisible(true);
    if (activePage_) activePage_->SetVisible(false);
    activePage_ = next;
    if (focusLeaves) ::SetFocus(tabs_);
}

bool TPageControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_NOTIFY:
        if (const auto* header = reinterpret_cast<const NMHDR*>(LParam); tabs_ && header->hwndFrom == tabs_) {
            if (header->code == TCN_SELCHANGE) ShowSelectedPage();
            // Notifications of the tab control end here, whatever their code; those of other
            // controls go on to the base class.
            Result = 0;
            return true;
        }
        break;
    case WM_SETFONT:
        if (tabs_) {
            SendMessageW(tabs_, WM_SETFONT, WParam, LParam);
            // Another font can change the height of the tabs and with it the page area.
            LayOut();
        }
        break;
    case WM_WINDOWPOSCHANGED: {
        const bool handled = TWinControl::WndProc(Msg, WParam, LParam, Result);
        // A plain move changes nothing inside the page control, so only a new size calls for a
        // layout.
        if (!(reinterpret_cast<const WINDOWPOS*>(LParam)->flags & SWP_NOSIZE)) LayOut();
        return handled;
    }
    default:
        break;
    }
    return TWinControl::WndProc(Msg, WParam, LParam, Result);
}

// --- THotKeyEdit

THotKeyEdit::THotKeyEdit(TComponent* AOwner, const THotKeyEditArgs& Args) : TWinControl(AOwner) {
    SetTabStop(true);
    Place(Args.At);
    OnChange = Args.OnChange;
}

void THotKeyEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = HOTKEY_CLASSW;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void THotKeyEdit::CreateWnd() {
    // The first argument lists the combinations refused, the second the modifiers added to them.
    // F5 alone (0x74) becomes Ctrl+Alt+F5, which Value returns as 0x0674: 2 for Ctrl and 4 for Alt
    // in the high byte.
    SendMessageW(Handle(), HKM_SETRULES, HKCOMB_NONE | HKCOMB_S, MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
}

void THotKeyEdit::SetValue(int32_t AValue) {
    SendMessageW(Handle(), HKM_SETHOTKEY, static_cast<WPARAM>(AValue & 0xFFFF), 0);
}

int32_t THotKeyEdit::Value() const {
    return static_cast<int32_t>(LOWORD(SendMessageW(Handle(), HKM_GETHOTKEY, 0, 0)));
}

bool THotKeyEdit::Reflected(UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != EN_CHANGE) return false;
    if (OnChange) OnChange(this);
    return true;
}

// --- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner, TPageControl* APageControl, const std::wstring& ACaption)
    : TWinControl(AOwner) {
    Place({APageControl}, ACaption);
}

TTabSheet::~TTabSheet() {
    // The page control holds plain pointers to its pages, so a page has to take itself off the
    // list before it is gone.
    if (TPageControl* pages = PageControl()) pages->RemovePage(this);
}

TPageControl* TTabSheet::PageControl() const {
    return dynamic_cast<TPageControl*>(Parent());
}

void TTabSheet::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.OwnClassName = L"TTabSheet";
    Params.Style |= WS_CLIPCHILDREN;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
}

void TTabSheet::CreateWnd() {
    if (TPageControl* pages = PageControl()) pages->InsertPage(this);
}

bool TTabSheet::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_SETTEXT:
        // The window takes the new text first, because RenamePage reads the caption back from the
        // page. A page not yet in the list is passed over there and gets its caption in
        // InsertPage.
        Result = DefaultHandler(Msg, WParam, LParam);
        if (TPageControl* pages = PageControl()) pages->RenamePage(this);
        return true;
    case WM_WINDOWPOSCHANGING:
        // A page always covers the page area of its page control.
        if (TPageControl* pages = PageControl(); pages && pages->tabs_) {
            const RECT r = pages->PageRect();
            auto* pos = reinterpret_cast<WINDOWPOS*>(LParam);
            pos->x = r.left;
            pos->y = r.top;
            pos->cx = r.right - r.left;
            pos->cy = r.bottom - r.top;
            // With either flag left set, Windows would ignore the position or size just written,
            // and a caller could move the page off its area.
            pos->flags &= ~static_cast<UINT>(SWP_NOMOVE | SWP_NOSIZE);
        }
        break;
    default:
        break;
    }
    return TWinControl::WndProc(Msg, WParam, LParam, Result);
}

}  // namespace fw
