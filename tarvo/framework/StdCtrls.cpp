#include "framework/StdCtrls.h"

#include "text/NumberText.h"
#include "framework/Exception.h"

namespace fw {

namespace {

TColor WindowColor() {
    return GetSysColor(COLOR_WINDOW);
}

}  // namespace

// --- TStaticText

namespace {

DWORD AlignmentStyle(TAlignment alignment) {
    return alignment == TAlignment::taCenter ? SS_CENTER : SS_LEFT;
}

}  // namespace

TStaticText::TStaticText(TComponent* AOwner, const TStaticTextArgs& Args)
    : TWinControl(AOwner), alignment_(Args.Alignment), autoSize_(Args.AutoSize) {
    Place(Args.At, Args.Caption);
    SetEnabled(Args.Enabled);
}

void TStaticText::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = L"STATIC";
    // Without SS_NOTIFY the window would send no STN_CLICKED, and Reflected would never raise a
    // click. SS_NOPREFIX shows an ampersand as it is, which matches DT_NOPREFIX in the measuring.
    Params.Style |= AlignmentStyle(alignment_) | SS_NOTIFY | SS_NOPREFIX;
}

void TStaticText::CreateWnd() {
    if (autoSize_) FitToText();
}

void TStaticText::FitToText() {
    const std::wstring text = Text();
    RECT r{0, 0, 0, 0};
    HDC dc = GetDC(Handle());
    {
        const SelectedObject selected(dc, FontHandle());
        // An empty text keeps the height of a line.
        DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    }
    ReleaseDC(Handle(), dc);
    SetBounds(Left(), Top(), text.empty() ? 0 : r.right, r.bottom);
}

bool TStaticText::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    if ((Msg == WM_SETTEXT || Msg == WM_SETFONT) && autoSize_) {
        // The message takes effect first, because the measuring must see the new text or font.
        Result = DefaultHandler(Msg, WParam, LParam);
        FitToText();
        return true;
    }
    return TWinControl::WndProc(Msg, WParam, LParam, Result);
}

bool TStaticText::Reflected(UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != STN_CLICKED) return false;
    Click();
    return true;
}

// --- TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner, const TCheckBoxArgs& Args) : TWinControl(AOwner) {
    SetTabStop(true);
    Place(Args.At, Args.Caption);
    SetChecked(Args.Checked);
    SetEnabled(Args.Enabled);
    // Set after SetChecked, so that a box made checked does not raise the event for its initial
    // state.
    OnClick = Args.OnClick;
}

void TCheckBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = L"BUTTON";
    Params.Style |= BS_AUTOCHECKBOX;
}

bool TCheckBox::Checked() const {
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool AChecked) {
    if (Checked() == AChecked) return;
    // BM_SETCHECK sends no BN_CLICKED, so Click is called here; a user's click gets to it through
    // Reflected.
    SendMessageW(Handle(), BM_SETCHECK, AChecked ? BST_CHECKED : BST_UNCHECKED, 0);
    Click();
}

// The box has already changed its state when it tells of a click.
bool TCheckBox::Reflected(UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != BN_CLICKED) return false;
    Click();
    return true;
}

// --- TEdit

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
    SetColor(WindowColor());
}

TEdit::TEdit(TComponent* AOwner, const TEditArgs& Args) : TEdit(AOwner) {
    Place(Args.At);
    OnExit = Args.OnExit;
}

void TEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = L"EDIT";
    Params.Style |= ES_AUTOHSCROLL;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::CreateWnd() {
    // A limit of 0 asks for the largest the control allows; otherwise typing would stop at the
    // default of 32,767 characters.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

HBRUSH TEdit::CtlColor(HDC DC) {
    if (Enabled()) return TWinControl::CtlColor(DC);
    // The text background colour and the returned brush must match, or the text would stand in a
    // box of another colour. The brush belongs to the system and is not to be deleted.
    SetTextColor(DC, GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(DC, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

// --- TItems

const std::wstring& TItems::Strings(int Index) const {
    // For an empty list the limit is -1, so every index is refused.
    CheckIndex(Index, Count() - 1);
    return lines_[static_cast<size_t>(Index)];
}

void TItems::CheckIndex(int Index, int Limit) const {
    if (Index < 0 || Index > Limit)
        throw Exception(L"List index out of bounds (" + text::DecimalText(Index) + L")");
}

void TItems::Add(const std::wstring& S) {
    lines_.push_back(S);
    if (HWND wnd = control_.Handle()) SendMessageW(wnd, messages_.Add, 0, reinterpret_cast<LPARAM>(S.c_str()));
}

void TItems::Insert(int Index, const std::wstring& S) {
    // The limit is Count(), not Count() - 1: inserting just past the last line appends.
    CheckIndex(Index, Count());
    lines_.insert(lines_.begin() + Index, S);
    if (HWND wnd = control_.Handle())
        SendMessageW(wnd, messages_.Insert, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(S.c_str()));
}

void TItems::Delete(int Index) {
    CheckIndex(Index, Count() - 1);
    lines_.erase(lines_.begin() + Index);
    if (HWND wnd = control_.Handle()) SendMessageW(wnd, messages_.Delete, static_cast<WPARAM>(Index), 0);
}

void TItems::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    // A copy, since Delete erases the line that a reference would point to.
    const std::wstring line = Strings(CurIndex);
    // Checked before anything is taken out, so a bad NewIndex leaves the list as it was. NewIndex
    // counts in the list without the line: moving 0 to 2 in A, B, C leaves B, C, and inserting at
    // 2 gives B, C, A.
    CheckIndex(NewIndex, Count() - 1);
    Delete(CurIndex);
    Insert(NewIndex, line);
}

void TItems::Clear() {
    lines_.clear();
    if (HWND wnd = control_.Handle()) SendMessageW(wnd, messages_.Reset, 0, 0);
}

// Needs a window that has no lines yet. Neither kind of list has a sort style, so each line is
// appended and the window's indexes equal those of the vector.
void TItems::FillWindow() const {
    for (const std::wstring& line : lines_)
        SendMessageW(control_.Handle(), messages_.Add, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

// --- TListControl

TListControl::TListControl(TComponent* AOwner, const TListMessages& AMessages)
    : TWinControl(AOwner), Items(*this, AMessages.Lines), messages_(AMessages) {
    SetTabStop(true);
    SetColor(WindowColor());
}

void TListControl::CreateWnd() {
    if (itemHeight_ > 0) SendMessageW(Handle(), messages_.SetItemHeight, 0, itemHeight_);
    Items.FillWindow();
}

int TListControl::ItemIndex() const {
    // With nothing selected both kinds of window answer -1 (LB_ERR or CB_ERR), which is passed on
    // as it is.
    return static_cast<int>(SendMessageW(Handle(), messages_.GetCurSel, 0, 0));
}

void TListControl::SetItemIndex(int AIndex) {
    // -1 is let through, as it clears the selection; in an empty list it is the one value allowed.
    if (AIndex < -1 || AIndex >= Items.Count())
        throw Exception(L"List index out of bounds (" + text::DecimalText(AIndex) + L")");
    SendMessageW(Handle(), messages_.SetCurSel, static_cast<WPARAM>(AIndex), 0);
}

void TListControl::SetItemHeight(int AHeight) {
    itemHeight_ = AHeight;
    if (Handle() && AHeight > 0) SendMessageW(Handle(), messages_.SetItemHeight, 0, AHeight);
}

// --- TListBox

TListBox::TListBox(TComponent* AOwner, const TListBoxArgs& Args)
    : TListControl(AOwner, {{LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT},
                            LB_GETCURSEL, LB_SETCURSEL, LB_SETITEMHEIGHT}) {
    if (Args.ItemHeight > 0) SetItemHeight(Args.ItemHeight);
    Place(Args.At);
}

void TListBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = L"LISTBOX";
    // LBS_NOINTEGRALHEIGHT keeps the height that was asked for; without it the box would shrink to
    // a whole number of lines.
    Params.Style |= WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

// --- TComboBox

namespace {

// Lines that the drop-down list shows before it scrolls.
constexpr int kDropDownCount = 8;

}  // namespace

TComboBox::TComboBox(TComponent* AOwner, const TComboBoxArgs& Args)
    : TListControl(AOwner, {{CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT},
                            CB_GETCURSEL, CB_SETCURSEL, CB_SETITEMHEIGHT}),
      style_(Args.Style) {
    // Stored before the control is placed, so that it is known when WM_MEASUREITEM asks for it.
    if (Args.ItemHeight > 0) SetItemHeight(Args.ItemHeight);
    Place(Args.At);
    for (const std::wstring& item : Args.Items) Items.Add(item);
    OnChange = Args.OnChange;
}

void TComboBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = L"COMBOBOX";
    Params.Style |= CBS_DROPDOWNLIST | WS_VSCROLL;
    // CBS_HASSTRINGS makes an owner-drawn box keep the text of its items; without it the box would
    // store the bare pointers that Add passes.
    if (style_ == TComboBoxStyle::csOwnerDrawFixed) Params.Style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
}

// A combo box keeps the height of its field; a taller size given to it is the height of its
// drop-down list.
void TComboBox::CreateWnd() {
    // Comes first because it sets the line height that is read back below. With a field 21 high
    // and lines of 13, the size given is 21 + 8 * 13 + 2 = 127.
    TListControl::CreateWnd();
    const int lineHeight = static_cast<int>(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
    SetWindowPos(Handle(), nullptr, 0, 0, Width(), Height() + kDropDownCount * lineHeight + 2,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TComboBox::Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_COMMAND:
        if (HIWORD(WParam) != CBN_SELCHANGE) return false;
        if (OnChange) OnChange(this);
        return true;
    case WM_MEASUREITEM:
        // Without a height of its own the control leaves the value that the system filled in.
        if (ItemHeight() > 0) reinterpret_cast<MEASUREITEMSTRUCT*>(LParam)->itemHeight = static_cast<UINT>(ItemHeight());
        Result = TRUE;
        return true;
    case WM_DRAWITEM:
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(LParam));
        Result = TRUE;
        return true;
    default:
        return false;
    }
}

void TComboBox::DrawItem(const DRAWITEMSTRUCT& Item) {
    const bool selected = (Item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (Item.itemState & ODS_DISABLED) != 0;
    const int back = disabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    RECT r = Item.rcItem;
    FillRect(Item.hDC, &r, GetSysColorBrush(back));
    const int index = static_cast<int>(Item.itemID);
    if (index >= 0 && index < Items.Count()) {
        const SelectedObject font(Item.hDC, FontHandle());
        SetBkMode(Item.hDC, TRANSPARENT);
        SetTextColor(Item.hDC, disabled   ? GetSysColor(COLOR_GRAYTEXT)
                               : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                          : Font().Color);
        r.left += 2;
        DrawTextW(Item.hDC, Items.Strings(index).c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if ((Item.itemState & ODS_FOCUS) && !(Item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(Item.hDC, &Item.rcItem);
}

}  // namespace fw
