// Counts of this process's GDI and USER objects, for leak checks and per-object costs.
#pragma once
#include <windows.h>

namespace testfiles {

struct GuiObjects {
    DWORD Gdi, User;
    bool operator==(const GuiObjects&) const = default;
};

inline BOOL CALLBACK CountWindow(HWND wnd, LPARAM count) {
    ++*reinterpret_cast<DWORD*>(count);
    EnumChildWindows(wnd, CountWindow, count);
    return TRUE;
}

// This process's GDI and USER objects. Where GetGuiResources is not implemented (Wine), the
// handle tables are walked: a handle value without its generation part finds the live object
// of its slot. Icons and the calling thread's windows stand for the USER objects there.
inline GuiObjects CountGuiObjects() {
    SetLastError(ERROR_SUCCESS);
    const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (gdi != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED)
        return {gdi, GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
    GuiObjects counts{0, 0};
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++counts.Gdi;
        ICONINFO info;
        if (GetIconInfo(reinterpret_cast<HICON>(slot), &info)) {
            ++counts.User;
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
    }
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&counts.User));
    return counts;
}

}  // namespace testfiles
