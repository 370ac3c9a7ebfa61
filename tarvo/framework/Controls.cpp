#include "framework/Controls.h"

#include <algorithm>
#include <set>

#include "framework/Dispatch.h"
#include "framework/Exception.h"
#include "framework/Menus.h"

namespace fw {

namespace {

constexpr wchar_t kControlProp[] = L"LumioControl";

void RegisterOwnClass(const std::wstring& name, WNDPROC proc) {
    static std::set<std::wstring> registered;
    if (registered.count(name)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name.c_str();
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw Exception(L"Cannot register window class " + name);
    registered.insert(name);
}

}  // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), color_(clBtnFace()) {}

TControl::~TControl() {
    for (TControl* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (handle_) DestroyWindow(handle_);
}

TControl* TControl::FromHandle(HWND Wnd) {
    return Wnd ? static_cast<TControl*>(GetPropW(Wnd, kControlProp)) : nullptr;
}

void TControl::CreateParams(TCreateParams& Params) {
    if (parent_) Params.WndParent = parent_->Handle();
}

void TControl::SetParent(TControl* AParent) {
    if (parent_ == AParent) return;
    parent_ = AParent;
    if (!parent_) return;
    parent_->controls_.push_back(this);
    if (!fontHandle_) font_ = parent_->font_;
    if (!handle_) CreateHandle();
}

void TControl::CreateHandle() {
    TCreateParams params;
    CreateParams(params);
    if (params.Style & WS_CHILD) params.Style |= WS_VISIBLE;
    const bool own = params.ClassName == nullptr;
    if (own) RegisterOwnClass(params.OwnClassName, StaticWndProc);
    const wchar_t* className = own ? params.OwnClassName.c_str() : params.ClassName;
    HWND wnd = CreateWindowExW(params.ExStyle, className, text_.c_str(), params.Style, bounds_.Left,
                               bounds_.Top, bounds_.Width, bounds_.Height, params.WndParent, nullptr,
                               GetModuleHandleW(nullptr), this);
    if (!wnd) throw Exception(L"Cannot create a window of class " + std::wstring(className));
    if (!own) {
        handle_ = wnd;
        SetPropW(wnd, kControlProp, this);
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
            SetPropW(Wnd, kControlProp, created);
        }
    }
    TControl* control = FromHandle(Wnd);
    if (!control) return DefWindowProcW(Wnd, Msg, WParam, LParam);
    if (Msg == WM_NCDESTROY) {
        LRESULT result = control->DefaultHandler(Msg, WParam, LParam);
        RemovePropW(Wnd, kControlProp);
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
    return defWndProc_ ? CallWindowProcW(defWndProc_, handle_, Msg, WParam, LParam)
                       : DefWindowProcW(handle_, Msg, WParam, LParam);
}

bool TControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_PAINT:
        if (defWndProc_) return false;
        {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(handle_, &ps);
            RECT client;
            GetClientRect(handle_, &client);
            Paint(dc, client);
            EndPaint(handle_, &ps);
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
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (TControl* child = FromHandle(reinterpret_cast<HWND>(LParam))) {
            Result = reinterpret_cast<LRESULT>(child->CtlColor(reinterpret_cast<HDC>(WParam)));
            return true;
        }
        return false;
    default:
        return false;
    }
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

bool TControl::HandleContextMenu(LPARAM LParam) {
    for (TControl* c = this; c; c = c->parent_) {
        if (!c->popupMenu_) continue;
        POINT at{static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
        if (LParam == -1) GetCursorPos(&at);
        c->popupMenu_->PopupComponent = this;
        c->popupMenu_->Popup(at.x, at.y);
        return true;
    }
    return false;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (AWidth == bounds_.Width && AHeight == bounds_.Height) flags |= SWP_NOSIZE;
    if (ALeft == bounds_.Left && ATop == bounds_.Top) flags |= SWP_NOMOVE;
    bounds_ = {ALeft, ATop, AWidth, AHeight};
    if (handle_) SetWindowPos(handle_, nullptr, ALeft, ATop, AWidth, AHeight, flags);
}

int TControl::ClientWidth() const {
    RECT r{};
    if (handle_) GetClientRect(handle_, &r);
    return r.right - r.left;
}

int TControl::ClientHeight() const {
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
    text_ = AText;
    if (handle_) SetWindowTextW(handle_, text_.c_str());
}

void TControl::SetFont(const TFont& AFont) {
    font_ = AFont;
    RefreshFont();
}

void TControl::RefreshFont() {
    LOGFONTW lf{};
    lf.lfHeight = font_.Height;
    lf.lfWeight = font_.Style.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font_.Style.Italic;
    lf.lfUnderline = font_.Style.Underline;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(lf.lfFaceName, font_.Name.c_str(), LF_FACESIZE);
    fontHandle_.reset(CreateFontIndirectW(&lf));
    if (handle_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.get()), TRUE);
}

void TControl::Update() {
    if (handle_) RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TControl::Invalidate() {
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
