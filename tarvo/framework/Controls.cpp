#include "framework/Controls.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "framework/Dispatch.h"
#include "framework/Exception.h"
#include "framework/Forms.h"
#include "framework/Menus.h"
#include "framework/WindowlessHost.h"
#include "text/NumberText.h"

namespace fw {

namespace {

// Every control by its window. Kept in the process: a window property would be asked of the
// window server for each message under Wine.
std::unordered_map<HWND, TWinControl*>& ControlsByWindow() {
    // An entry lives as long as the window, not the object: it is added while the window is
    // created and erased at WM_NCDESTROY. A control without a window is not found here.
    static std::unordered_map<HWND, TWinControl*> controls;
    return controls;
}

// Every control by its ID, for WM_MEASUREITEM, which names only the ID and may come while the
// window is still being created.
std::unordered_map<int, TWinControl*>& ControlsById() {
    // An entry lives from the control's constructor to its destructor, so it is there before the
    // window exists and marks the ID as taken for FreeControlId.
    static std::unordered_map<int, TWinControl*> controls;
    return controls;
}

// IDs lie above the dialog manager's own (IDOK, IDCANCEL, ...) and within the 16 bits that
// WM_COMMAND and DM_GETDEFID carry. They are handed out round the range, so that a freed ID
// comes back only after all the others: a late notification does not reach its successor.
constexpr int kFirstControlId = 1000;
constexpr int kLastControlId = 0xFFFF;

// Tries each ID of the range once, going on from where the last call stopped. After 1000 and 1001
// are handed out and 1000 is freed, the next call gives 1002; after 65535 it starts again at 1000.
// It only picks the number: the caller must enter it in ControlsById to keep it.
int FreeControlId() {
    static int next = kFirstControlId;
    const auto& taken = ControlsById();
    for (int tried = kFirstControlId; tried <= kLastControlId; ++tried) {
        const int id = next;
        next = next == kLastControlId ? kFirstControlId : next + 1;
        if (!taken.count(id)) return id;
    }
    throw Exception(L"No free control ID");
}

TShiftState ShiftFrom(WPARAM keys) {
    TShiftState shift;
    shift.Shift = (keys & MK_SHIFT) != 0;
    shift.Ctrl = (keys & MK_CONTROL) != 0;
    // The key flags of a mouse message have no bit for Alt, so its state comes from the keyboard;
    // a negative value means the key is down.
    shift.Alt = GetKeyState(VK_MENU) < 0;
    shift.Left = (keys & MK_LBUTTON) != 0;
    shift.Right = (keys & MK_RBUTTON) != 0;
    shift.Middle = (keys & MK_MBUTTON) != 0;
    return shift;
}

// The control whose window sent a notification to its parent.
TWinControl* NotifyingChild(UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // LParam is 0 when a menu or accelerator sends WM_COMMAND, or when the window's own scroll
        // bar moves. FromHandle then gives null and the message is not reflected.
        return TWinControl::FromHandle(reinterpret_cast<HWND>(LParam));
    case WM_NOTIFY:
        return TWinControl::FromHandle(reinterpret_cast<const NMHDR*>(LParam)->hwndFrom);
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
        // For a menu item hwndItem holds a menu handle, which must not be looked up as a window.
        return item->CtlType == ODT_MENU ? nullptr : TWinControl::FromHandle(item->hwndItem);
    }
    case WM_MEASUREITEM: {
        if (WParam == 0) return nullptr;  // a menu item
        return TWinControl::FromId(static_cast<int>(reinterpret_cast<const MEASUREITEMSTRUCT*>(LParam)->CtlID));
    }
    default:
        return nullptr;
    }
}

}  // namespace

void RegisterWindowClass(const wchar_t* Name, WNDPROC Proc, HICON Icon) {
    static std::set<std::wstring> registered;
    if (registered.count(Name)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = Icon;
    wc.lpszClassName = Name;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        ThrowLastError(L"RegisterClassExW", L"Cannot register window class " + std::wstring(Name));
    registered.insert(Name);
}

// --- TControl

TForm* TControl::ParentForm() {
    TControl* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<TForm*>(c);
}

void TControl::Join(TWinControl* AParent) {
    parent_ = AParent;
    if (parent_) parent_->controls_.push_back(this);
}

void TControl::Leave() {
    // Makes a second call harmless, and also a call after the parent has gone, since the parent's
    // destructor clears parent_ in its children.
    if (!parent_) return;
    // The hint must go while parent_ is still set: ParentForm climbs through it, and a windowless
    // control needs it to find its hint area.
    if (!hint_.empty())
        if (TForm* form = ParentForm()) form->RemoveHintTool(HintTool());
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

RECT TControl::BoundsRect() const {
    const TRectI b = Bounds();
    return {b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
}

int TControl::Left() const {
    return Bounds().Left;
}

int TControl::Top() const {
    return Bounds().Top;
}

int TControl::Width() const {
    return Bounds().Width;
}

int TControl::Height() const {
    return Bounds().Height;
}

void TControl::SetLeft(int v) {
    const TRectI b = Bounds();
    SetBounds(v, b.Top, b.Width, b.Height);
}

void TControl::SetTop(int v) {
    const TRectI b = Bounds();
    SetBounds(b.Left, v, b.Width, b.Height);
}

void TControl::SetWidth(int v) {
    const TRectI b = Bounds();
    SetBounds(b.Left, b.Top, v, b.Height);
}

void TControl::SetHeight(int v) {
    const TRectI b = Bounds();
    SetBounds(b.Left, b.Top, b.Width, v);
}

void TControl::PublishHint() {
    const THintTool tool = HintTool();
    // A hint set before the control has a window stays in hint_, and Place publishes it later.
    if (!tool.Window) return;
    if (TForm* form = ParentForm()) form->SetHintTool(tool, hint_);
}

void TControl::SetHint(const std::wstring& AHint) {
    hint_ = AHint;
    PublishHint();
}

// Setting alClient fills the parent at once; going back to alNone leaves the bounds as they are.
void TControl::SetAlign(TAlign AAlign) {
    align_ = AAlign;
    if (parent_) parent_->AlignChildren();
}

void TControl::ScaleBy(int M, int D) {
    const TRectI b = Bounds();
    SetBounds(MulDiv(b.Left, M, D), MulDiv(b.Top, M, D), MulDiv(b.Width, M, D), MulDiv(b.Height, M, D));
}

bool TControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_CONTEXTMENU:
        return HandleContextMenu(LParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        SafeCall([&] { HandleMouse(Msg, WParam, LParam); });
        return true;
    case WM_SETCURSOR:
        // The hand is shown over the client area only, so borders keep their sizing cursors. TRUE
        // tells Windows that the cursor is set and ends the processing.
        if (cursor_ == TCursor::crHandPoint && LOWORD(LParam) == HTCLIENT) {
            ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
            Result = TRUE;
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Finds the message in the table and raises the matching event. A double click counts as another
// press of the left button, so handlers still see presses and releases in pairs.
void TControl::HandleMouse(UINT Msg, WPARAM WParam, LPARAM LParam) {
    static constexpr struct {
        UINT Msg;
        TMouseButton Button;
        bool Down;
    } kButtonMessages[] = {
        {WM_LBUTTONDOWN, TMouseButton::mbLeft, true},   {WM_LBUTTONDBLCLK, TMouseButton::mbLeft, true},
        {WM_RBUTTONDOWN, TMouseButton::mbRight, true},  {WM_MBUTTONDOWN, TMouseButton::mbMiddle, true},
        {WM_LBUTTONUP, TMouseButton::mbLeft, false},    {WM_RBUTTONUP, TMouseButton::mbRight, false},
        {WM_MBUTTONUP, TMouseButton::mbMiddle, false},
    };
    // These macros keep the sign. While the mouse is captured, a point left of or above the client
    // area has negative coordinates.
    const int x = GET_X_LPARAM(LParam), y = GET_Y_LPARAM(LParam);
    const TShiftState shift = ShiftFrom(WParam);
    for (const auto& m : kButtonMessages) {
        if (m.Msg != Msg) continue;
        if (m.Down)
            MouseDown(m.Button, shift, x, y);
        else
            MouseUp(m.Button, shift, x, y);
        return;
    }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::Paint(HDC, const RECT&) {}

// Climbs from this control to the nearest ancestor with a menu. The popup component is the control
// that was asked, not the one that has the menu. With no menu on the way up it returns false, and
// the default handling follows.
bool TControl::HandleContextMenu(LPARAM LParam) {
    for (TControl* c = this; c; c = c->parent_) {
        if (!c->popupMenu_) continue;
        POINT at{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        // LParam is -1 when the menu was called from the keyboard, which gives no point; the
        // cursor's position is used instead.
        if (LParam == -1) GetCursorPos(&at);
        c->popupMenu_->SetPopupComponent(this);
        c->popupMenu_->Popup(at.x, at.y);
        return true;
    }
    return false;
}

void TControl::SetPopupMenu(TPopupMenu* AMenu) {
    Rewatch(popupMenu_, AMenu);
    popupMenu_ = AMenu;
}

// Forgets a menu that is being removed, so that HandleContextMenu does not use a dangling pointer.
void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && AComponent == popupMenu_) popupMenu_ = nullptr;
}

// --- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), id_(FreeControlId()), color_(clBtnFace()) {
    ControlsById()[id_] = this;
}

TWinControl::~TWinControl() {
    // The focus that leaves a window being destroyed is no exit from a control.
    OnExit = nullptr;
    ControlsById().erase(id_);
    for (TControl* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    // Nor is it a windowless child's: the window's going reaches none of them.
    host_.reset();
    Leave();
    if (handle_) DestroyWindow(handle_);
}

TWinControl* TWinControl::FromHandle(HWND Wnd) {
    if (!Wnd) return nullptr;
    auto it = ControlsByWindow().find(Wnd);
    return it == ControlsByWindow().end() ? nullptr : it->second;
}

TWinControl* TWinControl::FromId(int Id) {
    auto it = ControlsById().find(Id);
    return it == ControlsById().end() ? nullptr : it->second;
}

void TWinControl::CreateParams(TCreateParams& Params) {
    if (Parent()) Params.WndParent = Parent()->handle_;
}

void TWinControl::Place(const TPlacement& At, const std::wstring& Caption) {
    Join(At.Parent);
    tabOrder_ = At.TabOrder;
    if (!Parent()) return;
    font_ = Parent()->font_;
    TCreateParams params;
    CreateParams(params);
    params.Caption = Caption;
    if (At.Visible) params.Style |= WS_VISIBLE;
    CreateWindowFrom(params, At.Bounds);
    CreateWnd();
    if (!Hint().empty()) PublishHint();
    if (tabOrder_ >= 0) Parent()->ApplyTabOrder();
}

THintTool TWinControl::HintTool() const {
    return {handle_, 0, {}};
}

TControl* TWinControl::ControlAt(int X, int Y) const {
    return host_ ? host_->ControlAt(X, Y) : nullptr;
}

TWindowlessHost& TWinControl::Host() {
    if (!host_) host_ = std::make_unique<TWindowlessHost>(*this);
    return *host_;
}

RECT TWinControl::ScreenRect() const {
    POINT origin{0, 0};
    ClientToScreen(handle_, &origin);
    return {origin.x, origin.y, origin.x + Width(), origin.y + Height()};
}

void TWinControl::CreateWindowFrom(const TCreateParams& params, const TRectI& ABounds) {
    const bool child = (params.Style & WS_CHILD) != 0;
    const DWORD style = params.Style | (tabStop_ ? WS_TABSTOP : 0);
    const bool own = params.ClassName == nullptr;
    if (own) RegisterWindowClass(params.OwnClassName.c_str(), StaticWndProc);
    const wchar_t* className = own ? params.OwnClassName.c_str() : params.ClassName;
    HWND wnd = CreateWindowExW(params.ExStyle, className, params.Caption.c_str(), style, ABounds.Left,
                               ABounds.Top, ABounds.Width, ABounds.Height, params.WndParent,
                               child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)) : nullptr,
                               GetModuleHandleW(nullptr), this);
    if (!wnd) ThrowLastError(L"CreateWindowExW", L"Cannot create a window of class " + std::wstring(className));
    if (!own) {
        handle_ = wnd;
        ControlsByWindow()[wnd] = this;
        defWndProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticWndProc)));
    }
    RefreshFont();
}

LRESULT CALLBACK TWinControl::StaticWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The handle is recorded before the rest of creation, so that later creation messages reach
    // the object. A top-level window gets WM_GETMINMAXINFO even earlier; it finds no control and
    // goes to DefWindowProcW.
    if (Msg == WM_NCCREATE) {
        auto* created = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
        if (created) {
            created->handle_ = Wnd;
            ControlsByWindow()[Wnd] = created;
        }
    }
    TWinControl* control = FromHandle(Wnd);
    if (!control) return DefWindowProcW(Wnd, Msg, WParam, LParam);
    // The last message of a window. The default procedure runs first because it needs handle_.
    // Clearing the handle keeps the destructor from destroying the window a second time. Handlers
    // set by OnMessage do not see this message.
    if (Msg == WM_NCDESTROY) {
        LRESULT result = control->DefaultHandler(Msg, WParam, LParam);
        ControlsByWindow().erase(Wnd);
        control->handle_ = nullptr;
        return result;
    }
    LRESULT result = 0;
    bool handled = false;
    // An exception must not pass through Windows' own frames. If the call is left by one, handled
    // stays false and the answer is 0.
    SafeCall([&] {
        result = control->Dispatch(Msg, WParam, LParam);
        handled = true;
    });
    return handled ? result : 0;
}

LRESULT TWinControl::Dispatch(UINT Msg, WPARAM WParam, LPARAM LParam) {
    LRESULT routed = 0;
    if (host_ && host_->Route(Msg, WParam, LParam, routed)) return routed;
    // A handler set by OnMessage replaces both WndProc and the default handling of that message.
    // Its Result is the answer, 0 if it sets none.
    if (auto it = messageHandlers_.find(Msg); it != messageHandlers_.end()) {
        TMessage message{Msg, WParam, LParam, 0};
        it->second(message);
        return message.Result;
    }
    LRESULT result = 0;
    if (WndProc(Msg, WParam, LParam, result)) return result;
    return DefaultHandler(Msg, WParam, LParam);
}

LRESULT TWinControl::DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam) {
    return defWndProc_ ? CallWindowProcW(defWndProc_, handle_, Msg, WParam, LParam)
                       : DefWindowProcW(handle_, Msg, WParam, LParam);
}

bool TWinControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_PAINT:
        if (defWndProc_) return false;
        {
            PaintDC dc(handle_);
            Paint(dc.get(), ClientRect());
            if (host_) host_->Paint(dc.get(), dc.Area());
        }
        return true;
    case WM_ERASEBKGND:
        if (defWndProc_) return false;
        {
            const RECT client = ClientRect();
            FillRect(reinterpret_cast<HDC>(WParam), &client, ColorBrush());
        }
        Result = 1;
        return true;
    case WM_WINDOWPOSCHANGED:
        if (!(reinterpret_cast<const WINDOWPOS*>(LParam)->flags & SWP_NOSIZE)) AlignChildren();
        return false;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (TWinControl* child = NotifyingChild(Msg, WParam, LParam); child && child != this)
            return child->Reflected(Msg, WParam, LParam, Result);
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(LParam))) {
            Result = reinterpret_cast<LRESULT>(child->CtlColor(reinterpret_cast<HDC>(WParam)));
            return true;
        }
        return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Result = DefaultHandler(Msg, WParam, LParam);
        return TControl::WndProc(Msg, WParam, LParam, Result);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // The event comes before the default handling, which opens the context menu.
        TControl::WndProc(Msg, WParam, LParam, Result);
        Result = DefaultHandler(Msg, WParam, LParam);
        return true;
    case WM_MOUSEMOVE:
        TrackMouseInside();
        return false;
    case WM_MOUSELEAVE:
        mouseInside_ = false;
        MouseLeave();
        return false;
    case WM_SETFOCUS:
        Result = DefaultHandler(Msg, WParam, LParam);
        if (OnEnter) SafeCall([&] { OnEnter(this); });
        return true;
    case WM_KILLFOCUS: {
        Result = DefaultHandler(Msg, WParam, LParam);
        // Leaving the control for any window inside its own top-level window (a tab control or
        // the page itself included); not a switch to another window.
        const HWND next = reinterpret_cast<HWND>(WParam);
        if (OnExit && next && GetAncestor(next, GA_ROOT) == GetAncestor(handle_, GA_ROOT))
            SafeCall([&] { OnExit(this); });
        return true;
    }
    default:
        return TControl::WndProc(Msg, WParam, LParam, Result);
    }
}

bool TWinControl::Reflected(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

void TWinControl::TrackMouseInside() {
    // Windows reports the leaving once for each request. WM_MOUSELEAVE clears the flag, so the
    // next move makes a new request and raises MouseEnter again.
    if (mouseInside_) return;
    mouseInside_ = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
    TrackMouseEvent(&track);
    MouseEnter();
}

// Windows uses the returned brush after the call and does not delete it, so the control keeps it
// in colorBrush_.
HBRUSH TWinControl::CtlColor(HDC DC) {
    SetTextColor(DC, font_.Color);
    SetBkColor(DC, color_);
    return ColorBrush();
}

HBRUSH TWinControl::ColorBrush() {
    // Made at first use and kept until SetColor drops it.
    if (!colorBrush_) colorBrush_.reset(CreateSolidBrush(color_));
    return colorBrush_.get();
}

void TWinControl::SetColor(TColor AColor) {
    color_ = AColor;
    colorBrush_.reset();
    Invalidate();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const TRectI now = Bounds();
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (AWidth == now.Width && AHeight == now.Height) flags |= SWP_NOSIZE;
    if (ALeft == now.Left && ATop == now.Top) flags |= SWP_NOMOVE;
    SetWindowPos(handle_, nullptr, ALeft, ATop, AWidth, AHeight, flags);
}

TRectI TWinControl::Bounds() const {
    RECT r{};
    if (!handle_ || !GetWindowRect(handle_, &r)) return {};
    if (GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

RECT TWinControl::ClientRect() const {
    RECT r{};
    GetClientRect(handle_, &r);
    return r;
}

// Gives each alClient child the whole client area, so several of them overlap. A windowed child
// whose size changes aligns its own children in turn.
void TWinControl::AlignChildren() {
    for (TControl* child : controls_)
        if (child->align_ == TAlign::alClient) child->SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TWinControl::SetText(const std::wstring& AText) {
    SetWindowTextW(handle_, AText.c_str());
}

std::wstring TWinControl::Text() const {
    // The extra character is for the closing null. The length asked for first may be larger than
    // the text, so the count that GetWindowTextW returns sets the final size; an empty text
    // shrinks from 1 to 0.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void TWinControl::SetFont(const TFont& AFont) {
    font_ = AFont;
    RefreshFont();
}

void TWinControl::RefreshFont() {
    // A window does not own the font it is given, so the handle is held here while the window uses
    // it.
    fontHandle_ = FontHandleFor(font_);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.get()), TRUE);
}

void TWinControl::SetEnabled(bool AEnabled) {
    EnableWindow(handle_, AEnabled);
}

bool TWinControl::Enabled() const {
    return handle_ && IsWindowEnabled(handle_);
}

void TWinControl::SetVisible(bool AVisible) {
    ShowWindow(handle_, AVisible ? SW_SHOWNA : SW_HIDE);
}

bool TWinControl::Visible() const {
    return handle_ && (GetWindowLongPtrW(handle_, GWL_STYLE) & WS_VISIBLE);
}

void TWinControl::SetTabStop(bool ATabStop) {
    tabStop_ = ATabStop;
    // Before the window exists the flag is enough, as CreateWindowFrom turns it into the style.
    if (!handle_) return;
    LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    style = ATabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(handle_, GWL_STYLE, style);
}

// The dialog manager walks the children in their window order: put them in tab order, those
// without one after, as they were made.
void TWinControl::ApplyTabOrder() {
    std::vector<TControl*> ordered;
    for (TControl* child : controls_)
        if (auto* windowed = dynamic_cast<TWinControl*>(child); windowed && windowed->handle_) ordered.push_back(child);
    const auto order = [](const TControl* c) {
        const int tabOrder = static_cast<const TWinControl*>(c)->tabOrder_;
        // A control without a tab order sorts as INT_MAX, and the stable sort keeps equals in the
        // order they were made. Children made with 2, -1 and 0 end up as the third, the first, the
        // second.
        return tabOrder < 0 ? INT_MAX : tabOrder;
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const TControl* a, const TControl* b) { return order(a) < order(b); });
    // The first window goes to the top and each next one directly below the one before it.
    HWND after = HWND_TOP;
    for (TControl* child : ordered) {
        const HWND wnd = static_cast<TWinControl*>(child)->handle_;
        SetWindowPos(wnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        after = wnd;
    }
}

void TWinControl::SetFocus() {
    ::SetFocus(handle_);
}

bool TWinControl::Focused() const {
    // Without the test of handle_, a control with no window would count as focused whenever
    // GetFocus returns null.
    return handle_ && GetFocus() == handle_;
}

TGraphicControl* TWinControl::FocusedChild() const {
    return host_ ? host_->Focused() : nullptr;
}

void TWinControl::ForgetFocusedChild() {
    if (host_) host_->Focus(nullptr);
}

bool TWinControl::SelectNext(bool GoForward) {
    return host_ && host_->SelectNext(GoForward);
}

void TWinControl::Invalidate() {
    InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::ScaleBy(int M, int D) {
    if (M == D) return;
    TFont font = font_;
    // The sign is kept: from 96 to 120, a height of -12 becomes -15.
    font.Height = MulDiv(font.Height, M, D);
    SetFont(font);
    TControl::ScaleBy(M, D);
    // Walks a copy, so that a change to controls_ during the scaling does not invalidate the loop.
    for (TControl* child : std::vector<TControl*>(controls_)) child->ScaleBy(M, D);
}

void TWinControl::OnMessage(UINT Msg, std::function<void(TMessage&)> Handler) {
    // One handler a message: a second one would silently switch the first off.
    if (!messageHandlers_.try_emplace(Msg, std::move(Handler)).second)
        throw Exception(L"Обработчик сообщения 0x" + text::HexText(Msg, 4) + L" уже назначен.");
}

// --- TGraphicControl

TGraphicControl::~TGraphicControl() {
    // A parent destroyed first has cleared this pointer, and nothing is left to undo.
    if (!Parent()) return;
    if (TWindowlessHost* host = Parent()->host_.get()) {
        // Asked before Forget, because the answer depends on the host still knowing this control.
        // The capture is released after it, so the messages this causes find the control already
        // forgotten.
        const bool holding = HasMouseCapture();
        host->Forget(*this);
        if (holding) ReleaseCapture();
    }
    // Must come before Leave, since it needs the parent's window to clear the area.
    Invalidate();
    Leave();
}

void TGraphicControl::Place(const TPlacement& At) {
    bounds_ = At.Bounds;
    visible_ = At.Visible;
    Join(At.Parent);
    if (!Parent()) return;
    Parent()->Host().Add(*this);
    Invalidate();
    if (!Hint().empty()) PublishHint();
}

THintTool TGraphicControl::HintTool() const {
    if (!Parent() || !Parent()->host_) return {};
    return Parent()->host_->HintArea(*this);
}

RECT TGraphicControl::ScreenRect() const {
    POINT origin{Left(), Top()};
    if (Parent()) ClientToScreen(Parent()->handle_, &origin);
    return {origin.x, origin.y, origin.x + Width(), origin.y + Height()};
}

void TGraphicControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Called before and after the change, so both the old and the new area are repainted. Moving a
    // control 50 wide from 0 to 100 clears 0 to 50 and paints 100 to 150.
    Invalidate();
    bounds_ = {ALeft, ATop, AWidth, AHeight};
    Invalidate();
    // The hint belongs to an area of the parent's window, so it has to follow the control.
    if (!Hint().empty()) PublishHint();
}

void TGraphicControl::SetEnabled(bool AEnabled) {
    enabled_ = AEnabled;
    if (!AEnabled && Parent() && Parent()->host_) Parent()->host_->Unfocus(*this);
    Invalidate();
}

void TGraphicControl::SetVisible(bool AVisible) {
    visible_ = AVisible;
    if (!AVisible && Parent() && Parent()->host_) Parent()->host_->Unfocus(*this);
    Invalidate();
}

void TGraphicControl::SetFocus() {
    if (!CanFocus()) return;
    Parent()->Host().Focus(this);
    if (GetFocus() != Parent()->handle_) ::SetFocus(Parent()->handle_);
}

bool TGraphicControl::Focused() const {
    return Parent() && Parent()->FocusedChild() == this && GetFocus() == Parent()->handle_;
}

void TGraphicControl::DoEnter() {
    if (OnEnter) SafeCall([this] { OnEnter(this); });
}

void TGraphicControl::DoExit() {
    if (OnExit) SafeCall([this] { OnExit(this); });
}

void TGraphicControl::Invalidate() {
    if (!Parent()) return;
    const RECT r = BoundsRect();
    // TRUE has the background erased too, which removes what the control painted before.
    InvalidateRect(Parent()->handle_, &r, TRUE);
}

void TGraphicControl::SetMouseCapture() {
    if (!Parent()) return;
    ::SetCapture(Parent()->handle_);
    // Windows knows the capture only by window; the host records which of its children it is for.
    Parent()->Host().Capture(*this);
}

void TGraphicControl::ReleaseMouseCapture() {
    // The parent's window may hold the capture for a sibling, which must not lose it here.
    if (HasMouseCapture()) ReleaseCapture();
}

bool TGraphicControl::HasMouseCapture() const {
    // Both must agree: the parent's window has the capture now, and its host holds it for this
    // control.
    return Parent() && GetCapture() == Parent()->handle_ && Parent()->host_ && Parent()->host_->Holds(*this);
}

}  // namespace fw
