#include "strip/StripButton.h"

#include "framework/Dispatch.h"

TStripButton::TStripButton(fw::TComponent* AOwner, const TStripButtonArgs& Args)
    : fw::TSpeedButton(AOwner, {.At = Args.At, .Flat = Args.Flat, .IconGlyph = Args.IconGlyph}), OnHeldMove(Args.OnHeldMove), OnMouseLost(Args.OnMouseLost) {
    OnMouseDown = Args.OnMouseDown;
    OnMouseUp = Args.OnMouseUp;
    OnMouseCaptureLost = Args.OnMouseCaptureLost;
    SetHint(Args.Hint);
    SetPopupMenu(Args.PopupMenu);
}

bool TStripButton::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_MOUSEMOVE:
        if (HasMouseCapture() && OnHeldMove) fw::SafeCall([this] { OnHeldMove(this); });
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        // The button lets the mouse go itself here: that is no loss.
        releasing_ = true;
        const bool handled = fw::TSpeedButton::WndProc(Msg, WParam, LParam, Result);
        releasing_ = false;
        return handled;
    }
    case WM_CAPTURECHANGED:
        if (!releasing_ && OnMouseLost) fw::SafeCall([this] { OnMouseLost(this); });
        break;
    default:
        break;
    }
    return fw::TSpeedButton::WndProc(Msg, WParam, LParam, Result);
}
