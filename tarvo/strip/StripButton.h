// A button of the strip: a speed button that also reports the pointer's moves while it holds
// the mouse, so that it can be dragged along the strip.
#pragma once
#include <functional>
#include <string>

#include "framework/Menus.h"
#include "framework/SpeedButton.h"

struct TStripButtonArgs {
    fw::TPlacement At;
    bool Flat = false;
    fw::TIconGlyph IconGlyph;
    std::wstring Hint;
    fw::TPopupMenu* PopupMenu = nullptr;
    fw::TMouseEvent OnMouseDown;
    fw::TMouseEvent OnMouseUp;
    // The mouse taken away before the release.
    fw::TNotifyEvent OnMouseCaptureLost;
    fw::TNotifyEvent OnHeldMove;
};

class TStripButton : public fw::TSpeedButton {
public:
    TStripButton(fw::TComponent* AOwner, const TStripButtonArgs& Args);

    fw::TNotifyEvent OnHeldMove;

protected:
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
};
