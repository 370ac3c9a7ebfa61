// While it lives a shown window is not drawn, so that children come and go and move without a
// repaint each; then it is drawn anew whole, its children with it.
#pragma once
#include <windows.h>

namespace fw {

class TRedrawLock {
public:
    // Turning the drawing off clears the window's visible style and turning it on sets it: only
    // a window that is shown is held.
    explicit TRedrawLock(HWND Wnd) : wnd_(Wnd && (GetWindowLongPtrW(Wnd, GWL_STYLE) & WS_VISIBLE) ? Wnd : nullptr) {
        if (wnd_) SendMessageW(wnd_, WM_SETREDRAW, FALSE, 0);
    }
    ~TRedrawLock() {
        if (!wnd_) return;
        SendMessageW(wnd_, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(wnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    TRedrawLock(const TRedrawLock&) = delete;
    TRedrawLock& operator=(const TRedrawLock&) = delete;

private:
    HWND wnd_;
};

}  // namespace fw
