#include "framework/SpeedButton.h"

#include <utility>

#include "framework/Dispatch.h"

namespace fw {

namespace {

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The one bitmap that every icon glyph is drawn into at paint time, on the GUI thread.
const TBitmap& IconCanvas(const TIconGlyph& Glyph) {
    static TBitmap canvas;
    const int side = Glyph.GlyphSide;
    if (canvas.Width() != side || canvas.Height() != side) {
        canvas.SetSize(side, side);
    } else {
        const RECT all{0, 0, side, side};
        FillRect(canvas.Canvas(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    Glyph.Images->Draw(canvas.Canvas(), Glyph.Index, 0, 0);
    return canvas;
}

bool HasPicture(const TIconGlyph& Glyph) {
    return Glyph.Images && Glyph.Index >= 0 && Glyph.GlyphSide > 0;
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner, const TSpeedButtonArgs& Args)
    : TGraphicControl(AOwner),
      icon_(Args.IconGlyph),
      flat_(Args.Flat) {
    OnClick = Args.OnClick;
    Place(Args.At);
}

void TSpeedButton::SetFlat(bool AFlat) {
    flat_ = AFlat;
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
        // WParam tells which buttons are still down: if the right one is released while the left
        // is held, MK_LBUTTON is set and the capture stays.
        if (!(WParam & kAnyButton)) {
            // Cleared before the capture goes, so that the WM_CAPTURECHANGED this causes is not
            // reported as a loss.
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
        // drawnDown_ is the look last asked for, so moves that stay inside or stay outside cause
        // no repaint.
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
    // A raised button looks the same whether or not the pointer is over it.
    if (flat_) Invalidate();
}

void TSpeedButton::MouseLeave() {
    if (flat_) Invalidate();
}

void TSpeedButton::DoEnter() {
    Invalidate();
    TGraphicControl::DoEnter();
}

void TSpeedButton::DoExit() {
    Invalidate();
    TGraphicControl::DoExit();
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
    if (FocusMark()) {
        RECT mark = Client;
        InflateRect(&mark, -2, -2);
        DrawFocusRect(DC, &mark);
    }
    const SIZE glyph = GlyphSize();
    const int shift = down ? 1 : 0;
    DrawGlyph(DC, (Client.right - Client.left - glyph.cx) / 2 + shift,
              (Client.bottom - Client.top - glyph.cy) / 2 + shift);
}

void TSpeedButton::SetIconGlyph(const TIconGlyph& Glyph) {
    glyph_.SetSize(0, 0);
    icon_ = Glyph;
    Invalidate();
}

SIZE TSpeedButton::GlyphSize() const {
    if (HasPicture(icon_)) return {icon_.GlyphSide, icon_.GlyphSide};
    return glyph_.Empty() ? SIZE{0, 0} : SIZE{glyph_.Width(), glyph_.Height()};
}

void TSpeedButton::DrawGlyph(HDC DC, int X, int Y) const {
    const SIZE size = GlyphSize();
    if (size.cx <= 0 || size.cy <= 0) return;
    const TBitmap& glyph = HasPicture(icon_) ? IconCanvas(icon_) : glyph_;
    const COLORREF transparent = GetPixel(glyph.Canvas(), 0, size.cy - 1);
    TransparentBlt(DC, X, Y, size.cx, size.cy, glyph.Canvas(), 0, 0, size.cx, size.cy, transparent);
}

}  // namespace fw
