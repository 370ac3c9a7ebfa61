// A button of the strip: a speed button that also reports the pointer's moves while it holds
// the mouse and the loss of the mouse, so that it can be dragged along the strip.
#pragma once
#include <functional>

#include "framework/SpeedButton.h"

class TStripButton : public fw::TSpeedButton {
public:
    using fw::TSpeedButton::TSpeedButton;

    fw::TNotifyEvent OnHeldMove;
    fw::TNotifyEvent OnMouseLost;

protected:
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    bool releasing_ = false;
};
