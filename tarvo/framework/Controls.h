// Controls: one window per control, its events dispatched through one window procedure. A parent
// reflects the notifications of its children (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM,
// WM_MEASUREITEM, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR*) to the child's object. A windowless
// control (TGraphicControl) has no window: the host of its parent's window paints it, hands it
// the mouse and keeps its hint (framework/WindowlessHost.h).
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
    TControl* Parent = nullptr;
    TRectI Bounds = {};
    int TabOrder = -1;
    bool Visible = true;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TControl* Parent() const { return parent_; }
    // The control's window; null for a windowless control.
    HWND Handle() const { return handle_; }
    // The topmost visible windowless child at the point of this control's client area, or null.
    TControl* ControlAt(int X, int Y) const;
    // The control's area on the screen.
    RECT ScreenRect() const;
    // The control ID of the window, unique in the process.
    int ControlId() const { return id_; }
    // The form this control sits on (itself for a form), or null.
    TForm* ParentForm();

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRectI Bounds() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    void SetLeft(int v) { SetBounds(v, bounds_.Top, bounds_.Width, bounds_.Height); }
    void SetTop(int v) { SetBounds(bounds_.Left, v, bounds_.Width, bounds_.Height); }
    void SetWidth(int v) { SetBounds(bounds_.Left, bounds_.Top, v, bounds_.Height); }
    void SetHeight(int v) { SetBounds(bounds_.Left, bounds_.Top, bounds_.Width, v); }
    int ClientWidth() const;
    int ClientHeight() const;

    void SetAlign(TAlign AAlign);

    void SetText(const std::wstring& AText);
    // The window's current text (a user may have typed it).
    std::wstring Text() const;

    void SetFont(const TFont& AFont);
    const TFont& Font() const { return font_; }
    void SetColor(TColor AColor);

    void SetEnabled(bool AEnabled);
    bool Enabled() const { return enabled_; }
    void SetVisible(bool AVisible);
    bool Visible() const { return visible_; }

    // Whether the Tab key stops at the control; the tab order is the order among its siblings.
    void SetTabStop(bool ATabStop);
    void SetFocus();
    bool Focused() const;

    void SetHint(const std::wstring& AHint);
    const std::wstring& Hint() const { return hint_; }
    void SetCursor(TCursor ACursor) { cursor_ = ACursor; }

    void SetPopupMenu(TPopupMenu* AMenu);
    TPopupMenu* GetPopupMenu() const { return popupMenu_; }

    // Repaints the invalid parts of the window and its children at once.
    void Update();
    void Invalidate();

    // Multiplies position, size and font by M/D, for this control and all it parents.
    void ScaleBy(int M, int D);

    // A handler for one window message, dispatched by its number.
    void OnMessage(UINT Msg, std::function<void(TMessage&)> Handler);

    // Runs OnClick; buttons add their own effect.
    virtual void Click();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    static TControl* FromHandle(HWND Wnd);
    static TControl* FromId(int Id);

protected:
    struct TCreateParams {
        const wchar_t* ClassName = nullptr;  // null: the framework's own class for this control
        std::wstring OwnClassName;           // the framework's class name when ClassName is null
        DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
        DWORD ExStyle = 0;
        HWND WndParent = nullptr;
        std::wstring Caption;                // the window's first text
        bool Windowless = false;             // no window: see TGraphicControl
    };
    virtual void CreateParams(TCreateParams& Params);
    // Runs once the window of a control exists: for settings that need the window.
    virtual void CreateWnd() {}
    // Returns true when the message was handled and Result holds the answer.
    virtual bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    // A notification that the parent received from this control's window.
    virtual bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    virtual void Paint(HDC DC, const RECT& Client);
    // Colours for a standard control that draws its own text (WM_CTLCOLOR*).
    virtual HBRUSH CtlColor(HDC DC);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    LRESULT DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam);
    // Puts the control at its place, which makes its window with the caption as its text (no
    // parent: no window).
    void Place(const TPlacement& At, const std::wstring& Caption = {});
    // Makes the window from the given parameters at the given bounds (a form's constructor calls
    // it directly).
    void CreateWindowFrom(TCreateParams& Params, const TRectI& ABounds);
    HFONT FontHandle() const { return fontHandle_.get(); }
    HBRUSH ColorBrush();
    bool MouseInside() const { return mouseInside_; }
    // The mouse held from a press to its release, for a windowed or windowless control.
    void SetMouseCapture();
    void ReleaseMouseCapture();
    bool HasMouseCapture() const;

private:
    friend class TWindowlessHost;

    static LRESULT CALLBACK StaticWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    LRESULT Dispatch(UINT Msg, WPARAM WParam, LPARAM LParam);
    bool HandleContextMenu(LPARAM LParam);
    bool HandleMouse(UINT Msg, WPARAM WParam, LPARAM LParam);
    void TrackMouseInside();
    // The host of this window's windowless children, made with the first of them.
    TWindowlessHost& Host();
    // The window that shows the control: its own, or its parent's for a windowless one.
    HWND HostHandle() const;
    // The control's bounds in its parent's client coordinates.
    RECT BoundsRect() const;
    THintTool HintTool() const;
    // Gives the form the control's hint for where the control is now.
    void PublishHint();
    void AlignChildren();
    void RefreshFont();
    void ApplyTabOrder();
    void CreateHandle(const std::wstring& Caption);

    HWND handle_ = nullptr;
    WNDPROC defWndProc_ = nullptr;  // the class procedure of a subclassed standard control
    bool windowless_ = false;
    std::unique_ptr<TWindowlessHost> host_;
    int id_;
    TControl* parent_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    std::vector<TControl*> controls_;
    TRectI bounds_;
    TAlign align_ = TAlign::alNone;
    std::wstring hint_;
    TFont font_;
    TFontHandle fontHandle_;
    TColor color_;
    UniqueBrush colorBrush_;
    TCursor cursor_ = TCursor::crDefault;
    bool enabled_ = true;
    bool visible_ = true;
    bool tabStop_ = false;
    bool mouseInside_ = false;
    int tabOrder_ = -1;
    std::unordered_map<UINT, std::function<void(TMessage&)>> messageHandlers_;
};

// A control without a window of its own: its parent's window shows it, hands it the mouse over
// its area (or all of it while it holds the mouse), tracks the pointer's entering and leaving,
// and keeps its hint as an area of that window.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

protected:
    void CreateParams(TCreateParams& Params) override;
};

// Registers a window class of the framework once per process; throws on failure.
void RegisterWindowClass(const wchar_t* Name, WNDPROC Proc, HICON Icon = nullptr);

}  // namespace fw
