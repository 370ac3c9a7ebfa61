#include "framework/SpeedButton.h"

#include <utility>

#include "framework/Dispatch.h"

namespace fw {

namespace {

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {}

TSpeedButton::TSpeedButton(TComponent* AOwner, const TPlacement& At, TNotifyEvent AOnClick) : TSpeedButton(AOwner) {
    Place(At);
    OnClick = std::move(AOnClick);
}

void TSpeedButton::SetFlat(bool AFlat) {
    flat_ = AFlat;
    Invalidate();
}

void TSpeedButton::SetFocusMark(bool AShown) {
    if (focusMark_ == AShown) return;
    focusMark_ = AShown;
    Invalidate();
}

bool TSpeedButton::PointerOver() const {
    POINT at;
    if (!GetCursorPos(&at)) return false;
    const RECT r = ScreenRect();
    return PtInRect(&r, at) != FALSE;
}

bool TSpeedButton::Down() const {
    return leftHeld_ && PointerOver();
}

bool TSpeedButton::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetMouseCapture();
        anyHeld_ = true;
        if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK) leftHeld_ = true;
        drawnDown_ = Down();
        Invalidate();
        return TGraphicControl::WndProc(Msg, WParam, LParam, Result);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        // A left press released over the button is a click, after the mouse-up event.
        const bool click = Msg == WM_LBUTTONUP && Down();
        // Let go before the events run: their handlers may open windows of their own.
        if (Msg == WM_LBUTTONUP) leftHeld_ = false;
        if (!(WParam & kAnyButton)) {
            anyHeld_ = false;
            ReleaseMouseCapture();
        }
        drawnDown_ = false;
        Invalidate();
        const bool handled = TGraphicControl::WndProc(Msg, WParam, LParam, Result);
        if (click) SafeCall([this] { Click(); });
        return handled;
    }
    case WM_CAPTURECHANGED: {
        const bool lost = std::exchange(anyHeld_, false);
        leftHeld_ = false;
        drawnDown_ = false;
        Invalidate();
        if (lost && OnMouseCaptureLost) SafeCall([this] { OnMouseCaptureLost(this); });
        return false;
    }
    case WM_MOUSEMOVE:
        if (leftHeld_ && Down() != drawnDown_) {
            drawnDown_ = !drawnDown_;
            Invalidate();
        }
        return TGraphicControl::WndProc(Msg, WParam, LParam, Result);
    default:
        return TGraphicControl::WndProc(Msg, WParam, LParam, Result);
    }
}

void TSpeedButton::MouseEnter() {
    if (flat_) Invalidate();
}

void TSpeedButton::MouseLeave() {
    if (flat_) Invalidate();
}

void TSpeedButton::Paint(HDC DC, const RECT& Client) {
    RECT face = Client;
    const bool down = Down();
    if (!flat_) {
        DrawFrameControl(DC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
    } else if (down) {
        DrawEdge(DC, &face, BDR_SUNKENOUTER, BF_RECT);
    } else if (Enabled() && MouseInside()) {
        DrawEdge(DC, &face, BDR_RAISEDINNER, BF_RECT);
    }
    // Between the frame and the glyph.
    if (focusMark_) {
        RECT mark = Client;
        InflateRect(&mark, -2, -2);
        DrawFocusRect(DC, &mark);
    }
    if (glyph_.Empty()) return;
    const int w = glyph_.Width(), h = glyph_.Height();
    const int shift = down ? 1 : 0;
    const int x = (Client.right - Client.left - w) / 2 + shift;
    const int y = (Client.bottom - Client.top - h) / 2 + shift;
    const COLORREF transparent = GetPixel(glyph_.Canvas(), 0, h - 1);
    TransparentBlt(DC, x, y, w, h, glyph_.Canvas(), 0, 0, w, h, transparent);
}

}  // namespace fw
