// An MSAA accessible object (IAccessible) for a window whose client area shows a row of simple
// elements: children without objects of their own, numbered from 1, which the window's owner
// describes. The window answers WM_GETOBJECT for OBJID_CLIENT with it.
#pragma once
#include <windows.h>
#include <oleacc.h>

#include <string>

namespace fw {

// The row itself or one element, as a screen reader sees it.
struct TAccessibleItem {
    std::wstring Name;
    std::wstring DefaultAction;  // empty: none
    LONG Role = ROLE_SYSTEM_PUSHBUTTON;
    LONG State = 0;  // STATE_SYSTEM_ bits
    RECT Screen{};   // the rectangle on the screen
};

// What the object asks of the window's owner. Elements by 0-based index; -1 is the row itself.
class TAccessibleRow {
public:
    // The window whose client area the row is.
    virtual HWND Window() = 0;
    virtual int ElementCount() = 0;
    virtual TAccessibleItem Element(int Index) = 0;
    // Asked apart from the rest: it may cost a file read.
    virtual std::wstring Description(int Index) = 0;
    // The element with the keyboard focus, -1 for the row, or -2 when the row has no focus.
    virtual int FocusedElement() = 0;
    // Should return at once (the caller may be waiting in another process): post a long action.
    virtual void DoDefaultAction(int Index) = 0;

protected:
    ~TAccessibleRow() = default;
};

// Holds the window's one accessible object: made at the first question and cut off from the row
// when the holder goes, so that clients still holding it get RPC_E_DISCONNECTED.
class TAccessibleHolder {
public:
    explicit TAccessibleHolder(TAccessibleRow& Row) : row_(Row) {}
    ~TAccessibleHolder();
    TAccessibleHolder(const TAccessibleHolder&) = delete;
    TAccessibleHolder& operator=(const TAccessibleHolder&) = delete;

    // The answer to WM_GETOBJECT: the object for OBJID_CLIENT, 0 (the system's default) for
    // any other object id.
    LRESULT Answer(WPARAM WParam, LPARAM LParam);
    // The object itself, with a reference for the caller.
    IAccessible* Object();

private:
    class TObject;
    TAccessibleRow& row_;
    TObject* object_ = nullptr;
};

}  // namespace fw
