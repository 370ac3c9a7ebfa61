#include "strip/StripButton.h"

#include "framework/Dispatch.h"

TStripButton::TStripButton(fw::TComponent* AOwner, const TStripButtonArgs& Args)
    : fw::TSpeedButton(AOwner, {.At = Args.At, .Flat = Args.Flat, .IconGlyph = Args.IconGlyph}),
      OnHeldMove(Args.OnHeldMove) {
    OnMouseDown = Args.OnMouseDown;
    OnMouseUp = Args.OnMouseUp;
    OnMouseCaptureLost = Args.OnMouseCaptureLost;
    SetHint(Args.Hint);
    SetPopupMenu(Args.PopupMenu);
}

bool TStripButton::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    if (Msg == WM_MOUSEMOVE && HasMouseCapture() && OnHeldMove) fw::SafeCall([this] { OnHeldMove(this); });
    return fw::TSpeedButton::WndProc(Msg, WParam, LParam, Result);
}
