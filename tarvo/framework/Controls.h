// Controls: a windowed control (TWinControl) has one window, its events dispatched through one
// window procedure; a parent reflects the notifications of its children (WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM, WM_MEASUREITEM, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR*) to the child's object; its
// bounds, enabled and visible state are read from the window and written to it. A windowless
// control (TGraphicControl) has no window and keeps them itself: the host of its parent's window
// paints it, hands it the mouse and the keys while it has the focus, and keeps its hint
// (framework/WindowlessHost.h).
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Classes.h"
#include "framework/Graphics.h"
#include "framework/Handles.h"
#include "framework/Hints.h"

namespace fw {

class TControl;
class TWinControl;
class TGraphicControl;
class TPopupMenu;
class TForm;
class TWindowlessHost;

enum class TAlign { alNone, alClient };

enum class TCursor { crDefault, crHandPoint };

struct TRectI {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Where a control goes when it is made: its parent, its bounds in the parent's client area, its
// place among its siblings in the tab order (-1: none) and whether it is shown. Every kind's
// creation arguments start with one.
struct TPlacement {
    TWinControl* Parent = nullptr;
    TRectI Bounds = {};
    int TabOrder = -1;
    bool Visible = true;
};

// What every control has: its owner and parent, its bounds in the parent's client area, whether
// it is shown and enabled, its hint, cursor and menu, its mouse and focus events. A control is
// windowed (TWinControl) or windowless (TGraphicControl); each keeps its bounds and state where
// they are held (the window, or its own fields).
class TControl : public TComponent {
public:
    TWinControl* Parent() const { return parent_; }
    // The form this control sits on (itself for a form), or null.
    TForm* ParentForm();

    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) = 0;
    // In the parent's client area; a form's on the screen.
    virtual TRectI Bounds() const = 0;
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);

    void SetAlign(TAlign AAlign);

    virtual void SetEnabled(bool AEnabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetVisible(bool AVisible) = 0;
    virtual bool Visible() const = 0;

    void SetHint(const std::wstring& AHint);
    const std::wstring& Hint() const { return hint_; }
    void SetCursor(TCursor ACursor) { cursor_ = ACursor; }

    void SetPopupMenu(TPopupMenu* AMenu);
    TPopupMenu* GetPopupMenu() const { return popupMenu_; }

    // Multiplies position and size by M/D (a windowed control also its font and its children's).
    virtual void ScaleBy(int M, int D);

    // Runs OnClick; buttons add their own effect.
    virtual void Click();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    // The control took the keyboard focus, and lost it (for a windowed one: to another window
    // of the same top-level window).
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    explicit TControl(TComponent* AOwner) : TComponent(AOwner) {}
    // Returns true when the message was handled and Result holds the answer.
    virtual bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    virtual void Paint(HDC DC, const RECT& Client);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    // Joins the parent's children.
    void Join(TWinControl* AParent);
    // Takes the hint from the form and leaves the parent's children.
    void Leave();
    // Where the control's hint belongs; without a window to show it: none.
    virtual THintTool HintTool() const = 0;
    // Gives the form the control's hint for where the control is now.
    void PublishHint();
    bool MouseInside() const { return mouseInside_; }
    // The control's bounds in its parent's client coordinates.
    RECT BoundsRect() const;

private:
    friend class TWinControl;
    friend class TGraphicControl;
    friend class TWindowlessHost;

    bool HandleContextMenu(LPARAM LParam);
    // Raises the mouse event of a button message.
    void HandleMouse(UINT Msg, WPARAM WParam, LPARAM LParam);

    TWinControl* parent_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    TAlign align_ = TAlign::alNone;
    std::wstring hint_;
    TCursor cursor_ = TCursor::crDefault;
    bool mouseInside_ = false;
};

// A control with a window of its own: the window's ID and procedure, its bounds, state, text,
// font and colour, the keyboard focus and the tab order, and the children it shows (the
// windowless ones through the window's host, which also keeps which of them has the focus).
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    HWND Handle() const { return handle_; }
    // The topmost visible windowless child at the point of this control's client area, or null.
    TControl* ControlAt(int X, int Y) const;
    // The control's area on the screen.
    RECT ScreenRect() const;
    // The control ID of the window, unique in the process.
    int ControlId() const { return id_; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // The window's rectangle: in its parent's client area for a child window, else on the screen.
    TRectI Bounds() const override;
    // The window's client area, whose top left is (0, 0).
    RECT ClientRect() const;
    int ClientWidth() const { return ClientRect().right; }
    int ClientHeight() const { return ClientRect().bottom; }

    void SetText(const std::wstring& AText);
    // The window's current text (a user may have typed it).
    std::wstring Text() const;

    void SetFont(const TFont& AFont);
    const TFont& Font() const { return font_; }
    void SetColor(TColor AColor);

    // Whether the window takes input (IsWindowEnabled: a modal loop's EnableWindow shows too).
    void SetEnabled(bool AEnabled) override;
    bool Enabled() const override;
    // Whether the window itself is shown (WS_VISIBLE, whatever its parent's state); shown
    // without being activated.
    void SetVisible(bool AVisible) override;
    bool Visible() const override;

    // Whether the Tab key stops at the control; the tab order is the order among its siblings.
    void SetTabStop(bool ATabStop);
    void SetFocus();
    bool Focused() const;

    // The windowless child that has the keyboard focus while this window has it, and that gets
    // it when the window takes the focus; null for none.
    TGraphicControl* FocusedChild() const;
    // No windowless child has it any more.
    void ForgetFocusedChild();
    // Moves that focus to the next (or the previous) windowless child that stops tabs and can
    // take the focus, in the order they were made, from the focused one (none: from the start or
    // the end); at the last (the first) one it stays. Whether it moved.
    bool SelectNext(bool GoForward);

    // Repaints the invalid parts of the window and its children at once.
    void Update() { RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
    void Invalidate();

    void ScaleBy(int M, int D) override;

    // A handler for one window message, dispatched by its number.
    void OnMessage(UINT Msg, std::function<void(TMessage&)> Handler);

    static TWinControl* FromHandle(HWND Wnd);
    static TWinControl* FromId(int Id);

protected:
    explicit TWinControl(TComponent* AOwner);

    struct TCreateParams {
        const wchar_t* ClassName = nullptr;  // null: the framework's own class for this control
        std::wstring OwnClassName;           // the framework's class name when ClassName is null
        DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
        DWORD ExStyle = 0;
        HWND WndParent = nullptr;
        std::wstring Caption;                // the window's first text
    };
    virtual void CreateParams(TCreateParams& Params);
    // Runs once the window of a control exists: for settings that need the window.
    virtual void CreateWnd() {}
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
    // A notification that the parent received from this control's window.
    virtual bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    // Colours for a standard control that draws its own text (WM_CTLCOLOR*).
    virtual HBRUSH CtlColor(HDC DC);
    // The window's default handling of a message.
    LRESULT DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam);
    THintTool HintTool() const override;
    // Puts the control at its place, which makes its window with the caption as its text (no
    // parent: no window).
    void Place(const TPlacement& At, const std::wstring& Caption = {});
    // Makes the window from the given parameters at the given bounds (a form's constructor calls
    // it directly).
    void CreateWindowFrom(const TCreateParams& Params, const TRectI& ABounds);
    HFONT FontHandle() const { return fontHandle_.get(); }
    HBRUSH ColorBrush();

private:
    friend class TControl;
    friend class TGraphicControl;
    friend class TWindowlessHost;

    static LRESULT CALLBACK StaticWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    LRESULT Dispatch(UINT Msg, WPARAM WParam, LPARAM LParam);
    void TrackMouseInside();
    // The host of this window's windowless children, made with the first of them.
    TWindowlessHost& Host();
    void AlignChildren();
    void RefreshFont();
    void ApplyTabOrder();

    HWND handle_ = nullptr;
    WNDPROC defWndProc_ = nullptr;  // the class procedure of a subclassed standard control
    std::unique_ptr<TWindowlessHost> host_;
    int id_;
    std::vector<TControl*> controls_;
    TFont font_;
    TFontHandle fontHandle_;
    TColor color_;
    UniqueBrush colorBrush_;
    bool tabStop_ = false;  // for the window's creation; the window holds it from then on
    int tabOrder_ = -1;
    std::unordered_map<UINT, std::function<void(TMessage&)>> messageHandlers_;
};

// A control without a window of its own: its parent's window shows it, hands it the mouse over
// its area (or all of it while it holds the mouse), tracks the pointer's entering and leaving,
// hands it the keys while it has the focus, and keeps its hint as an area of that window. It
// keeps its bounds and state itself: no window holds them.
class TGraphicControl : public TControl {
public:
    ~TGraphicControl() override;

    // The control's area on the screen.
    RECT ScreenRect() const;
    // No window, no text: what it shows it paints.
    std::wstring Text() const { return {}; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TRectI Bounds() const override { return bounds_; }
    // Both change only how the parent's window paints it and hands it input; a control that
    // is disabled or hidden loses the focus.
    void SetEnabled(bool AEnabled) override;
    bool Enabled() const override { return enabled_; }
    void SetVisible(bool AVisible) override;
    bool Visible() const override { return visible_; }
    // Repaints the invalid parts of the parent's window at once.
    void Update() {
        if (Parent()) Parent()->Update();
    }
    void Invalidate();

    // The keyboard focus: the control becomes the focused windowless child of its parent's
    // window, and the window takes the focus if it has not got it. The keys that reach the
    // window then come to the control's WndProc first (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN,
    // WM_SYSKEYUP, WM_CHAR); those it leaves go on to the window's own handling. Only a shown,
    // enabled control takes it.
    void SetFocus();
    // It has the focus: it is the focused child and the parent's window has the focus.
    bool Focused() const;
    bool CanFocus() const { return Parent() && visible_ && enabled_; }
    // Whether SelectNext stops at it (off by default).
    void SetTabStop(bool ATabStop) { tabStop_ = ATabStop; }
    bool TabStop() const { return tabStop_; }

protected:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
    THintTool HintTool() const override;
    // Takes the bounds and the visibility of the placement and its place in its parent's window.
    void Place(const TPlacement& At);
    // The mouse held from a press to its release: the parent's window holds the capture for it.
    void SetMouseCapture();
    void ReleaseMouseCapture();
    bool HasMouseCapture() const;
    // The control took the keyboard focus, and lost it (to a sibling, or as the window lost it);
    // they raise OnEnter and OnExit.
    virtual void DoEnter();
    virtual void DoExit();

private:
    friend class TWindowlessHost;

    TRectI bounds_;
    bool enabled_ = true;
    bool visible_ = true;
    bool tabStop_ = false;
};

// Registers a window class of the framework once per process; throws on failure.
void RegisterWindowClass(const wchar_t* Name, WNDPROC Proc, HICON Icon = nullptr);

}  // namespace fw
