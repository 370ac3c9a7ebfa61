// An MSAA accessible object (IAccessible) for a window whose client area shows a row of simple
// elements: children without objects of their own, numbered from 1, which the window's owner
// describes. The window answers WM_GETOBJECT for OBJID_CLIENT with it.
#pragma once
#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>

namespace fw {

// One element as a screen reader sees it.
struct TAccessibleItem {
    std::wstring Name;
    std::wstring DefaultAction;
    LONG Role = ROLE_SYSTEM_PUSHBUTTON;
    LONG State = 0;  // STATE_SYSTEM_ bits
    RECT Screen{};   // the element's rectangle on the screen
};

// What the object asks of the window's owner; elements by 0-based index.
struct TAccessibleSource {
    HWND Wnd = nullptr;  // the window whose client area the object is
    std::wstring Name;   // of the whole row
    LONG Role = ROLE_SYSTEM_TOOLBAR;
    std::function<int()> Count;
    std::function<TAccessibleItem(int Index)> Item;
    // Asked apart from the rest: it may cost a file read.
    std::function<std::wstring(int Index)> Description;
    std::function<int()> Focused;  // the element with the keyboard focus, or -1
    // Runs the element's default action; it should return at once (the caller may be waiting
    // in another process), so a long action is posted.
    std::function<void(int Index)> DoDefaultAction;
};

// Holds the window's one accessible object: made at the first WM_GETOBJECT and cut off from its
// source when the holder goes, so that clients still holding it get RPC_E_DISCONNECTED.
class TAccessibleHolder {
public:
    explicit TAccessibleHolder(TAccessibleSource Source);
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
    TAccessibleSource source_;
    TObject* object_ = nullptr;
};

}  // namespace fw
