#include "framework/WindowlessHost.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "framework/Controls.h"

namespace fw {

TGraphicControl* TWindowlessHost::ControlAt(int X, int Y) const {
    const POINT at{X, Y};
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const RECT r = (*it)->BoundsRect();
        if ((*it)->visible_ && PtInRect(&r, at)) return *it;
    }
    return nullptr;
}

void TWindowlessHost::Forget(const TGraphicControl& Child) {
    if (captured_ == &Child) captured_ = nullptr;
    if (hovered_ == &Child) hovered_ = nullptr;
    if (focused_ == &Child) focused_ = nullptr;
    children_.erase(std::remove(children_.begin(), children_.end(), &Child), children_.end());
}

bool TWindowlessHost::WindowHasFocus() const {
    return window_.handle_ && GetFocus() == window_.handle_;
}

void TWindowlessHost::Focus(TGraphicControl* Child) {
    if (Child == focused_) return;
    TGraphicControl* const left = std::exchange(focused_, Child);
    if (!WindowHasFocus()) return;
    if (left) left->DoExit();
    if (focused_ == Child && Child) Child->DoEnter();
}

void TWindowlessHost::Unfocus(const TGraphicControl& Child) {
    if (focused_ == &Child) Focus(nullptr);
}

bool TWindowlessHost::SelectNext(bool GoForward) {
    const auto focused = std::find(children_.begin(), children_.end(), focused_);
    const auto stops = [](const TGraphicControl* c) { return c->tabStop_ && c->CanFocus(); };
    TGraphicControl* next = nullptr;
    if (GoForward) {
        const auto from = focused == children_.end() ? children_.begin() : focused + 1;
        const auto it = std::find_if(from, children_.end(), stops);
        if (it != children_.end()) next = *it;
    } else {
        const auto until = focused == children_.end() ? children_.rbegin() : std::make_reverse_iterator(focused);
        const auto it = std::find_if(until, children_.rend(), stops);
        if (it != children_.rend()) next = *it;
    }
    if (!next) return false;
    Focus(next);
    return true;
}

THintTool TWindowlessHost::HintArea(const TGraphicControl& Child) const {
    return {window_.handle_, reinterpret_cast<UINT_PTR>(&Child), Child.BoundsRect()};
}

void TWindowlessHost::SetHovered(TGraphicControl* Child) {
    if (hovered_ == Child) return;
    if (hovered_) {
        hovered_->mouseInside_ = false;
        hovered_->MouseLeave();
    }
    hovered_ = Child;
    if (hovered_) {
        hovered_->mouseInside_ = true;
        hovered_->MouseEnter();
    }
}

bool TWindowlessHost::Route(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        break;
    case WM_MOUSELEAVE:
        SetHovered(nullptr);
        return false;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
        return focused_ && focused_->CanFocus() && focused_->WndProc(Msg, WParam, LParam, Result);
    case WM_SETFOCUS:
        // The child that had the focus when the window lost it has it again; else the first
        // that stops tabs.
        if (focused_ && !focused_->CanFocus()) focused_ = nullptr;
        if (focused_)
            focused_->DoEnter();
        else
            SelectNext(true);
        return false;
    case WM_KILLFOCUS:
        if (focused_) focused_->DoExit();
        return false;
    case WM_CAPTURECHANGED:
        if (TGraphicControl* holder = std::exchange(captured_, nullptr)) {
            LRESULT ignored = 0;
            holder->WndProc(Msg, WParam, LParam, ignored);
        }
        return false;
    case WM_CONTEXTMENU: {
        if (LParam == -1) return false;
        POINT at{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        ScreenToClient(window_.handle_, &at);
        TGraphicControl* child = ControlAt(at.x, at.y);
        if (!child || !child->enabled_) return false;
        child->HandleContextMenu(LParam);
        return true;
    }
    case WM_SETCURSOR: {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(window_.handle_, &at);
        TGraphicControl* child = ControlAt(at.x, at.y);
        return child && child->WndProc(Msg, WParam, LParam, Result);
    }
    default:
        return false;
    }
    const int x = GET_X_LPARAM(LParam), y = GET_Y_LPARAM(LParam);
    TGraphicControl* under = ControlAt(x, y);
    if (Msg == WM_MOUSEMOVE) {
        window_.TrackMouseInside();
        SetHovered(under && under->enabled_ ? under : nullptr);
    }
    TGraphicControl* target = captured_ ? captured_ : under;
    if (!target) return false;
    if (target->enabled_) {
        const LPARAM local = MAKELPARAM(x - target->bounds_.Left, y - target->bounds_.Top);
        LRESULT ignored = 0;
        target->WndProc(Msg, WParam, local, ignored);
    }
    Result = window_.DefaultHandler(Msg, WParam, LParam);
    return true;
}

void TWindowlessHost::Paint(HDC DC, const RECT& Area) const {
    for (TGraphicControl* child : children_) {
        if (!child->visible_) continue;
        const RECT r = child->BoundsRect();
        RECT common;
        if (!IntersectRect(&common, &r, &Area)) continue;
        const int saved = SaveDC(DC);
        IntersectClipRect(DC, r.left, r.top, r.right, r.bottom);
        OffsetViewportOrgEx(DC, r.left, r.top, nullptr);
        child->Paint(DC, RECT{0, 0, r.right - r.left, r.bottom - r.top});
        RestoreDC(DC, saved);
    }
}

}  // namespace fw
