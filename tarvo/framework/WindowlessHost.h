// The windowless children of one window: their order, the one under the pointer and the one
// holding the mouse, the hit test, their painting and the areas of their hints in the window's
// tooltip.
#pragma once
#include <windows.h>

#include <vector>

#include "framework/Controls.h"
#include "framework/Hints.h"

namespace fw {

class TWindowlessHost {
public:
    explicit TWindowlessHost(TWinControl& Window) : window_(Window) {}
    TWindowlessHost(const TWindowlessHost&) = delete;
    TWindowlessHost& operator=(const TWindowlessHost&) = delete;

    // The mouse messages of the window that belong to a windowless child: the one holding the
    // mouse, else the one under the pointer (a disabled one swallows them). The child gets them
    // in its own coordinates; the window's default handling follows, so that a right button's
    // release still becomes WM_CONTEXTMENU, which then opens the child's menu. True when the
    // message was handled and Result holds the answer.
    bool Route(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    // Paints the visible children that meet Area, each clipped to its bounds and in its own
    // coordinates.
    void Paint(HDC DC, const RECT& Area) const;
    // The topmost visible windowless child at the point of the window's client area, or null.
    TControl* ControlAt(int X, int Y) const;

    // The child goes on top of the others.
    void Add(TGraphicControl& Child) { children_.push_back(&Child); }
    // The child holds the mouse until the window loses the capture.
    void Capture(TGraphicControl& Child) { captured_ = &Child; }
    bool Holds(const TGraphicControl& Child) const { return captured_ == &Child; }
    // The child goes: it neither holds the mouse nor has the pointer over it any more.
    void Forget(const TGraphicControl& Child);

    // Where the child's hint belongs: its area of the window, named by the child.
    THintTool HintArea(const TGraphicControl& Child) const;

private:
    void SetHovered(TControl* Child);

    TWinControl& window_;
    std::vector<TControl*> children_;
    TControl* captured_ = nullptr;
    TControl* hovered_ = nullptr;
};

}  // namespace fw
