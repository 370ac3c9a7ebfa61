// Controls: a windowed control (TWinControl) has one window, its events dispatched through one
// window procedure; a parent reflects the notifications of its children (WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM, WM_MEASUREITEM, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR*) to the child's object. A
// windowless control (TGraphicControl) has no window: the host of its parent's window paints it,
// hands it the mouse and keeps its hint (framework/WindowlessHost.h).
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
// it is shown and enabled, its hint, cursor and menu, its mouse events. A control is windowed
// (TWinControl) or windowless (TGraphicControl).
class TControl : public TComponent {
public:
    TWinControl* Parent() const { return parent_; }
    // The form this control sits on (itself for a form), or null.
    TForm* ParentForm();

    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) = 0;
    TRectI Bounds() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    void SetLeft(int v) { SetBounds(v, bounds_.Top, bounds_.Width, bounds_.Height); }
    void SetTop(int v) { SetBounds(bounds_.Left, v, bounds_.Width, bounds_.Height); }
    void SetWidth(int v) { SetBounds(bounds_.Left, bounds_.Top, v, bounds_.Height); }
    void SetHeight(int v) { SetBounds(bounds_.Left, bounds_.Top, bounds_.Width, v); }

    void SetAlign(TAlign AAlign);

    virtual void SetEnabled(bool AEnabled) = 0;
    bool Enabled() const { return enabled_; }
    virtual void SetVisible(bool AVisible) = 0;
    bool Visible() const { return visible_; }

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
    // Takes the bounds and the visibility of the placement and joins the parent's children.
    void Join(const TPlacement& At);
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
    TRectI bounds_;
    TAlign align_ = TAlign::alNone;
    std::wstring hint_;
    TCursor cursor_ = TCursor::crDefault;
    bool enabled_ = true;
    bool visible_ = true;
    bool mouseInside_ = false;
};

// A control with a window of its own: the window's ID and procedure, its text, font and colour,
// the keyboard focus and the tab order, and the children it shows (the windowless ones through
// the window's host).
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

    void SetEnabled(bool AEnabled) override;
    void SetVisible(bool AVisible) override;

    // Whether the Tab key stops at the control; the tab order is the order among its siblings.
    void SetTabStop(bool ATabStop);
    void SetFocus();
    bool Focused() const;

    // Repaints the invalid parts of the window and its children at once.
    void Update() { RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
    void Invalidate();

    void ScaleBy(int M, int D) override;

    // A handler for one window message, dispatched by its number.
    void OnMessage(UINT Msg, std::function<void(TMessage&)> Handler);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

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
    void CreateWindowFrom(TCreateParams& Params, const TRectI& ABounds);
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
    bool tabStop_ = false;
    int tabOrder_ = -1;
    std::unordered_map<UINT, std::function<void(TMessage&)>> messageHandlers_;
};

// A control without a window of its own: its parent's window shows it, hands it the mouse over
// its area (or all of it while it holds the mouse), tracks the pointer's entering and leaving,
// and keeps its hint as an area of that window.
class TGraphicControl : public TControl {
public:
    ~TGraphicControl() override;

    // The control's area on the screen.
    RECT ScreenRect() const;
    // No window, no text: what it shows it paints.
    std::wstring Text() const { return {}; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Both change only how the parent's window paints it.
    void SetEnabled(bool AEnabled) override { enabled_ = AEnabled, Invalidate(); }
    void SetVisible(bool AVisible) override { visible_ = AVisible, Invalidate(); }
    // Repaints the invalid parts of the parent's window at once.
    void Update() {
        if (Parent()) Parent()->Update();
    }
    void Invalidate();

protected:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
    THintTool HintTool() const override;
    // Puts the control at its place in its parent's window.
    void Place(const TPlacement& At);
    // The mouse held from a press to its release: the parent's window holds the capture for it.
    void SetMouseCapture();
    void ReleaseMouseCapture();
    bool HasMouseCapture() const;
};

// Registers a window class of the framework once per process; throws on failure.
void RegisterWindowClass(const wchar_t* Name, WNDPROC Proc, HICON Icon = nullptr);

}  // namespace fw
