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

namespace fw {

namespace {

// Every control by its window. Kept in the process: a window property would be asked of the
// window server for each message under Wine.
std::unordered_map<HWND, TControl*>& ControlsByWindow() {
    static std::unordered_map<HWND, TControl*> controls;
    return controls;
}

// Every control by its ID, for WM_MEASUREITEM, which names only the ID and may come while the
// window is still being created.
std::unordered_map<int, TControl*>& ControlsById() {
    static std::unordered_map<int, TControl*> controls;
    return controls;
}

// IDs lie above the dialog manager's own (IDOK, IDCANCEL, ...) and within the 16 bits that
// WM_COMMAND and DM_GETDEFID carry. They are handed out round the range, so that a freed ID
// comes back only after all the others: a late notification does not reach its successor.
constexpr int kFirstControlId = 1000;
constexpr int kLastControlId = 0xFFFF;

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
    shift.Alt = GetKeyState(VK_MENU) < 0;
    shift.Left = (keys & MK_LBUTTON) != 0;
    shift.Right = (keys & MK_RBUTTON) != 0;
    shift.Middle = (keys & MK_MBUTTON) != 0;
    return shift;
}

// The control whose window sent a notification to its parent.
TControl* NotifyingChild(UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return TControl::FromHandle(reinterpret_cast<HWND>(LParam));
    case WM_NOTIFY:
        return TControl::FromHandle(reinterpret_cast<const NMHDR*>(LParam)->hwndFrom);
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
        return item->CtlType == ODT_MENU ? nullptr : TControl::FromHandle(item->hwndItem);
    }
    case WM_MEASUREITEM: {
        if (WParam == 0) return nullptr;  // a menu item
        return TControl::FromId(static_cast<int>(reinterpret_cast<const MEASUREITEMSTRUCT*>(LParam)->CtlID));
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
        throw Exception(L"Cannot register window class " + std::wstring(Name));
    registered.insert(Name);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), id_(FreeControlId()), color_(clBtnFace()) {
    ControlsById()[id_] = this;
}

TControl::~TControl() {
    // The focus that leaves a window being destroyed is no exit from a control.
    OnExit = nullptr;
    ControlsById().erase(id_);
    for (TControl* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    if (HostHandle() && !hint_.empty())
        if (TForm* form = ParentForm()) form->RemoveHintTool(HintTool());
    if (parent_) {
        if (windowless_ && parent_->host_) {
            const bool holding = HasMouseCapture();
            parent_->host_->Forget(*this);
            if (holding) ReleaseCapture();
            Invalidate();
        }
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (handle_) DestroyWindow(handle_);
}

TControl* TControl::FromHandle(HWND Wnd) {
    if (!Wnd) return nullptr;
    auto it = ControlsByWindow().find(Wnd);
    return it == ControlsByWindow().end() ? nullptr : it->second;
}

TForm* TControl::ParentForm() {
    TControl* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<TForm*>(c);
}

void TControl::CreateParams(TCreateParams& Params) {
    if (parent_) Params.WndParent = parent_->Handle();
}

void TControl::Place(const TPlacement& At, const std::wstring& Caption) {
    bounds_ = At.Bounds;
    visible_ = At.Visible;
    tabOrder_ = At.TabOrder;
    parent_ = At.Parent;
    if (!parent_) return;
    parent_->controls_.push_back(this);
    font_ = parent_->font_;
    CreateHandle(Caption);
    if (tabOrder_ >= 0) parent_->ApplyTabOrder();
}

TControl* TControl::FromId(int Id) {
    auto it = ControlsById().find(Id);
    return it == ControlsById().end() ? nullptr : it->second;
}

void TControl::CreateHandle(const std::wstring& Caption) {
    TCreateParams params;
    CreateParams(params);
    params.Caption = Caption;
    windowless_ = params.Windowless;
    if (windowless_) {
        parent_->Host();
        Invalidate();
    } else {
        CreateWindowFrom(params, bounds_);
        CreateWnd();
    }
    if (!hint_.empty()) PublishHint();
}

HWND TControl::HostHandle() const {
    if (!windowless_) return handle_;
    return parent_ ? parent_->handle_ : nullptr;
}

RECT TControl::BoundsRect() const {
    return {bounds_.Left, bounds_.Top, bounds_.Left + bounds_.Width, bounds_.Top + bounds_.Height};
}

THintTool TControl::HintTool() const {
    if (!windowless_) return {handle_, 0, {}};
    return parent_->host_->HintArea(*this);
}

void TControl::PublishHint() {
    if (!HostHandle()) return;
    if (TForm* form = ParentForm()) form->SetHintTool(HintTool(), hint_);
}

TControl* TControl::ControlAt(int X, int Y) const {
    return host_ ? host_->ControlAt(X, Y) : nullptr;
}

TWindowlessHost& TControl::Host() {
    if (!host_) host_ = std::make_unique<TWindowlessHost>(*this);
    return *host_;
}

void TGraphicControl::CreateParams(TCreateParams& Params) {
    TControl::CreateParams(Params);
    Params.Windowless = true;
}

RECT TControl::ScreenRect() const {
    POINT origin{0, 0};
    if (HWND host = HostHandle()) ClientToScreen(host, &origin);
    if (windowless_) origin.x += bounds_.Left, origin.y += bounds_.Top;
    return {origin.x, origin.y, origin.x + bounds_.Width, origin.y + bounds_.Height};
}

void TControl::SetMouseCapture() {
    HWND host = HostHandle();
    if (!host) return;
    ::SetCapture(host);
    if (windowless_) parent_->Host().Capture(*this);
}

void TControl::ReleaseMouseCapture() {
    if (HasMouseCapture()) ReleaseCapture();
}

bool TControl::HasMouseCapture() const {
    HWND host = HostHandle();
    return host && GetCapture() == host && (!windowless_ || (parent_->host_ && parent_->host_->Holds(*this)));
}

void TControl::CreateWindowFrom(TCreateParams& params, const TRectI& ABounds) {
    bounds_ = ABounds;
    const bool child = (params.Style & WS_CHILD) != 0;
    if (child && visible_) params.Style |= WS_VISIBLE;
    if (!enabled_) params.Style |= WS_DISABLED;
    if (tabStop_) params.Style |= WS_TABSTOP;
    const bool own = params.ClassName == nullptr;
    if (own) RegisterWindowClass(params.OwnClassName.c_str(), StaticWndProc);
    const wchar_t* className = own ? params.OwnClassName.c_str() : params.ClassName;
    HWND wnd = CreateWindowExW(params.ExStyle, className, params.Caption.c_str(), params.Style, bounds_.Left,
                               bounds_.Top, bounds_.Width, bounds_.Height, params.WndParent,
                               child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)) : nullptr,
                               GetModuleHandleW(nullptr), this);
    if (!wnd) throw Exception(L"Cannot create a window of class " + std::wstring(className));
    if (!own) {
        handle_ = wnd;
        ControlsByWindow()[wnd] = this;
        defWndProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticWndProc)));
    }
    RefreshFont();
}

LRESULT CALLBACK TControl::StaticWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_NCCREATE) {
        auto* created = static_cast<TControl*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
        if (created) {
            created->handle_ = Wnd;
            ControlsByWindow()[Wnd] = created;
        }
    }
    TControl* control = FromHandle(Wnd);
    if (!control) return DefWindowProcW(Wnd, Msg, WParam, LParam);
    if (Msg == WM_NCDESTROY) {
        LRESULT result = control->DefaultHandler(Msg, WParam, LParam);
        ControlsByWindow().erase(Wnd);
        control->handle_ = nullptr;
        return result;
    }
    LRESULT result = 0;
    bool handled = false;
    SafeCall([&] {
        result = control->Dispatch(Msg, WParam, LParam);
        handled = true;
    });
    return handled ? result : 0;
}

LRESULT TControl::Dispatch(UINT Msg, WPARAM WParam, LPARAM LParam) {
    LRESULT routed = 0;
    if (host_ && host_->Route(Msg, WParam, LParam, routed)) return routed;
    if (auto it = messageHandlers_.find(Msg); it != messageHandlers_.end()) {
        TMessage message{Msg, WParam, LParam, 0};
        it->second(message);
        return message.Result;
    }
    LRESULT result = 0;
    if (WndProc(Msg, WParam, LParam, result)) return result;
    return DefaultHandler(Msg, WParam, LParam);
}

LRESULT TControl::DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (windowless_) return 0;  // the parent's window does its default handling
    return defWndProc_ ? CallWindowProcW(defWndProc_, handle_, Msg, WParam, LParam)
                       : DefWindowProcW(handle_, Msg, WParam, LParam);
}

bool TControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_PAINT:
        if (defWndProc_) return false;
        {
            PaintDC dc(handle_);
            RECT client;
            GetClientRect(handle_, &client);
            Paint(dc.get(), client);
            if (host_) host_->Paint(dc.get(), dc.Area());
        }
        return true;
    case WM_ERASEBKGND:
        if (defWndProc_) return false;
        {
            RECT client;
            GetClientRect(handle_, &client);
            FillRect(reinterpret_cast<HDC>(WParam), &client, ColorBrush());
        }
        Result = 1;
        return true;
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(LParam);
        if (!(pos->flags & SWP_NOMOVE)) bounds_.Left = pos->x, bounds_.Top = pos->y;
        if (!(pos->flags & SWP_NOSIZE)) {
            bounds_.Width = pos->cx, bounds_.Height = pos->cy;
            AlignChildren();
        }
        return false;
    }
    case WM_CONTEXTMENU:
        return HandleContextMenu(LParam);
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (TControl* child = NotifyingChild(Msg, WParam, LParam); child && child != this)
            return child->Reflected(Msg, WParam, LParam, Result);
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (TControl* child = FromHandle(reinterpret_cast<HWND>(LParam))) {
            Result = reinterpret_cast<LRESULT>(child->CtlColor(reinterpret_cast<HDC>(WParam)));
            return true;
        }
        return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Result = DefaultHandler(Msg, WParam, LParam);
        SafeCall([&] { HandleMouse(Msg, WParam, LParam); });
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // The event comes before the default handling, which opens the context menu.
        SafeCall([&] { HandleMouse(Msg, WParam, LParam); });
        Result = DefaultHandler(Msg, WParam, LParam);
        return true;
    case WM_MOUSEMOVE:
        if (!windowless_) TrackMouseInside();
        return false;
    case WM_MOUSELEAVE:
        mouseInside_ = false;
        MouseLeave();
        return false;
    case WM_SETCURSOR:
        if (cursor_ == TCursor::crHandPoint && LOWORD(LParam) == HTCLIENT) {
            ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
            Result = TRUE;
            return true;
        }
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
        return false;
    }
}

bool TControl::Reflected(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

void TControl::TrackMouseInside() {
    if (mouseInside_) return;
    mouseInside_ = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
    TrackMouseEvent(&track);
    MouseEnter();
}

bool TControl::HandleMouse(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const int x = GET_X_LPARAM(LParam), y = GET_Y_LPARAM(LParam);
    const TShiftState shift = ShiftFrom(WParam);
    switch (Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        MouseDown(TMouseButton::mbLeft, shift, x, y);
        return true;
    case WM_RBUTTONDOWN:
        MouseDown(TMouseButton::mbRight, shift, x, y);
        return true;
    case WM_MBUTTONDOWN:
        MouseDown(TMouseButton::mbMiddle, shift, x, y);
        return true;
    case WM_LBUTTONUP:
        MouseUp(TMouseButton::mbLeft, shift, x, y);
        return true;
    case WM_RBUTTONUP:
        MouseUp(TMouseButton::mbRight, shift, x, y);
        return true;
    case WM_MBUTTONUP:
        MouseUp(TMouseButton::mbMiddle, shift, x, y);
        return true;
    default:
        return false;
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

HBRUSH TControl::CtlColor(HDC DC) {
    SetTextColor(DC, font_.Color);
    SetBkColor(DC, color_);
    return ColorBrush();
}

HBRUSH TControl::ColorBrush() {
    if (!colorBrush_) colorBrush_.reset(CreateSolidBrush(color_));
    return colorBrush_.get();
}

void TControl::SetColor(TColor AColor) {
    color_ = AColor;
    colorBrush_.reset();
    Invalidate();
}

bool TControl::HandleContextMenu(LPARAM LParam) {
    for (TControl* c = this; c; c = c->parent_) {
        if (!c->popupMenu_) continue;
        POINT at{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        if (LParam == -1) GetCursorPos(&at);
        c->popupMenu_->SetPopupComponent(this);
        c->popupMenu_->Popup(at.x, at.y);
        return true;
    }
    return false;
}

void TControl::SetPopupMenu(TPopupMenu* AMenu) {
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = AMenu;
    if (popupMenu_) popupMenu_->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && AComponent == popupMenu_) popupMenu_ = nullptr;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (AWidth == bounds_.Width && AHeight == bounds_.Height) flags |= SWP_NOSIZE;
    if (ALeft == bounds_.Left && ATop == bounds_.Top) flags |= SWP_NOMOVE;
    if (windowless_) {
        Invalidate();
        bounds_ = {ALeft, ATop, AWidth, AHeight};
        Invalidate();
        if (!hint_.empty()) PublishHint();
        return;
    }
    bounds_ = {ALeft, ATop, AWidth, AHeight};
    SetWindowPos(handle_, nullptr, ALeft, ATop, AWidth, AHeight, flags);
}

int TControl::ClientWidth() const {
    if (windowless_) return bounds_.Width;
    RECT r{};
    if (handle_) GetClientRect(handle_, &r);
    return r.right - r.left;
}

int TControl::ClientHeight() const {
    if (windowless_) return bounds_.Height;
    RECT r{};
    if (handle_) GetClientRect(handle_, &r);
    return r.bottom - r.top;
}

void TControl::SetAlign(TAlign AAlign) {
    align_ = AAlign;
    if (parent_) parent_->AlignChildren();
}

void TControl::AlignChildren() {
    if (!handle_) return;
    for (TControl* child : controls_)
        if (child->align_ == TAlign::alClient) child->SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TControl::SetText(const std::wstring& AText) {
    SetWindowTextW(handle_, AText.c_str());
}

std::wstring TControl::Text() const {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void TControl::SetFont(const TFont& AFont) {
    font_ = AFont;
    RefreshFont();
}

void TControl::RefreshFont() {
    fontHandle_ = FontHandleFor(font_);
    if (handle_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.get()), TRUE);
}

void TControl::SetEnabled(bool AEnabled) {
    enabled_ = AEnabled;
    if (windowless_)
        Invalidate();
    else
        EnableWindow(handle_, AEnabled);
}

void TControl::SetVisible(bool AVisible) {
    visible_ = AVisible;
    if (windowless_)
        Invalidate();
    else if (GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CHILD)
        ShowWindow(handle_, AVisible ? SW_SHOWNA : SW_HIDE);
}

void TControl::SetTabStop(bool ATabStop) {
    tabStop_ = ATabStop;
    if (!handle_) return;
    LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    style = ATabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(handle_, GWL_STYLE, style);
}

// The dialog manager walks the children in their window order: put them in tab order, those
// without one after, as they were made.
void TControl::ApplyTabOrder() {
    std::vector<TControl*> ordered;
    for (TControl* child : controls_)
        if (child->handle_) ordered.push_back(child);
    std::stable_sort(ordered.begin(), ordered.end(), [](const TControl* a, const TControl* b) {
        return (a->tabOrder_ < 0 ? INT_MAX : a->tabOrder_) < (b->tabOrder_ < 0 ? INT_MAX : b->tabOrder_);
    });
    HWND after = HWND_TOP;
    for (TControl* child : ordered) {
        SetWindowPos(child->handle_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        after = child->handle_;
    }
}

void TControl::SetFocus() {
    if (handle_) ::SetFocus(handle_);
}

bool TControl::Focused() const {
    return handle_ && GetFocus() == handle_;
}

void TControl::SetHint(const std::wstring& AHint) {
    hint_ = AHint;
    PublishHint();
}

void TControl::Update() {
    if (windowless_) {
        if (parent_) parent_->Update();
        return;
    }
    if (handle_) RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TControl::Invalidate() {
    if (windowless_) {
        if (HWND host = HostHandle()) {
            const RECT r = BoundsRect();
            InvalidateRect(host, &r, TRUE);
        }
        return;
    }
    if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TControl::ScaleBy(int M, int D) {
    if (M == D) return;
    TFont font = font_;
    font.Height = MulDiv(font.Height, M, D);
    SetFont(font);
    SetBounds(MulDiv(bounds_.Left, M, D), MulDiv(bounds_.Top, M, D), MulDiv(bounds_.Width, M, D),
              MulDiv(bounds_.Height, M, D));
    for (TControl* child : std::vector<TControl*>(controls_)) child->ScaleBy(M, D);
}

void TControl::OnMessage(UINT Msg, std::function<void(TMessage&)> Handler) {
    messageHandlers_[Msg] = std::move(Handler);
}

}  // namespace fw
