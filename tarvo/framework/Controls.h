// Windowed controls: one window per control, its events dispatched through one window procedure.
#pragma once
#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Classes.h"
#include "framework/Graphics.h"
#include "framework/Handles.h"

namespace fw {

class TPopupMenu;

enum class TAlign { alNone, alClient };

struct TRectI {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // Gives the control its parent; the window is made here, on the first call.
    void SetParent(TControl* AParent);
    TControl* Parent() const { return parent_; }
    HWND Handle() const { return handle_; }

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
    TAlign Align() const { return align_; }

    void SetText(const std::wstring& AText);

    void SetFont(const TFont& AFont);
    const TFont& Font() const { return font_; }

    void SetPopupMenu(TPopupMenu* AMenu) { popupMenu_ = AMenu; }
    TPopupMenu* GetPopupMenu() const { return popupMenu_; }

    // Repaints the invalid parts of the window and its children at once.
    void Update();
    void Invalidate();

    // Multiplies position, size and font by M/D, for this control and all it parents.
    void ScaleBy(int M, int D);

    // A handler for one window message, dispatched by its number.
    void OnMessage(UINT Msg, std::function<void(TMessage&)> Handler);

    static TControl* FromHandle(HWND Wnd);

protected:
    struct TCreateParams {
        const wchar_t* ClassName = nullptr;  // null: the framework's own class for this control
        std::wstring OwnClassName;           // the framework's class name when ClassName is null
        DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
        DWORD ExStyle = 0;
        HWND WndParent = nullptr;
    };
    virtual void CreateParams(TCreateParams& Params);
    // Returns true when the message was handled and Result holds the answer.
    virtual bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    virtual void Paint(HDC DC, const RECT& Client);
    // Colours for a standard control that draws its own text (WM_CTLCOLOR*).
    virtual HBRUSH CtlColor(HDC DC);
    LRESULT DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam);
    void CreateHandle();
    HFONT FontHandle() const { return fontHandle_.get(); }
    HBRUSH ColorBrush();

private:
    static LRESULT CALLBACK StaticWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    LRESULT Dispatch(UINT Msg, WPARAM WParam, LPARAM LParam);
    bool HandleContextMenu(LPARAM LParam);
    void AlignChildren();
    void RefreshFont();

    HWND handle_ = nullptr;
    WNDPROC defWndProc_ = nullptr;  // the class procedure of a subclassed standard control
    TControl* parent_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    std::vector<TControl*> controls_;
    TRectI bounds_;
    TAlign align_ = TAlign::alNone;
    std::wstring text_;
    TFont font_;
    UniqueFont fontHandle_;
    TColor color_;
    UniqueBrush colorBrush_;
    std::unordered_map<UINT, std::function<void(TMessage&)>> messageHandlers_;
};

}  // namespace fw
