// The windowless children of one window: their order, the one under the pointer, the one holding
// the mouse and the one with the keyboard focus, the hit test, their painting and the areas of
// their hints in the window's tooltip.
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

    // The messages of the window that belong to a windowless child. The mouse's go to the one
    // holding the mouse, else the one under the pointer (a disabled one swallows them), in its
    // own coordinates; the window's default handling follows, so that a right button's release
    // still becomes WM_CONTEXTMENU, which then opens the child's menu. The keys go to the
    // focused child first; what it leaves goes on to the window. The window's gaining and losing
    // the focus is passed on to the focused child, and goes on to the window too. True when the
    // message was handled and Result holds the answer.
    bool Route(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    // Paints the visible children that meet Area, each clipped to its bounds and in its own
    // coordinates.
    void Paint(HDC DC, const RECT& Area) const;
    // The topmost visible windowless child at the point of the window's client area, or null.
    TGraphicControl* ControlAt(int X, int Y) const;

    // The child goes on top of the others.
    void Add(TGraphicControl& Child) { children_.push_back(&Child); }
    // The child holds the mouse until the window loses the capture.
    void Capture(TGraphicControl& Child) { captured_ = &Child; }
    bool Holds(const TGraphicControl& Child) const { return captured_ == &Child; }
    // The child goes: it neither holds the mouse nor has the pointer over it nor the focus any
    // more (and is not told so).
    void Forget(const TGraphicControl& Child);

    // The child with the keyboard focus while the window has it; null for none. Focus makes
    // Child that one (null: none), telling the one that had it and the new one while the window
    // has the focus; Unfocus takes it from Child if it has it.
    TGraphicControl* Focused() const { return focused_; }
    void Focus(TGraphicControl* Child);
    void Unfocus(const TGraphicControl& Child);
    // See TWinControl::SelectNext.
    bool SelectNext(bool GoForward);

    // Where the child's hint belongs: its area of the window, named by the child.
    THintTool HintArea(const TGraphicControl& Child) const;

private:
    void SetHovered(TGraphicControl* Child);
    bool WindowHasFocus() const;

    TWinControl& window_;
    std::vector<TGraphicControl*> children_;
    TGraphicControl* captured_ = nullptr;
    TGraphicControl* hovered_ = nullptr;
    TGraphicControl* focused_ = nullptr;
};

}  // namespace fw
