// Owning wrappers for the Windows handles that the framework creates, and owners of what a scope
// sets up and must undo: a selection into a device context, COM and OLE on the thread, a window
// registered as a drop target.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <ole2.h>
#include <shlobj.h>

#include <memory>
#include <type_traits>

namespace fw {

inline void DeleteGdiObject(HGDIOBJ h) { DeleteObject(h); }
inline void DestroyMenuHandle(HMENU h) { DestroyMenu(h); }
inline void DestroyIconHandle(HICON h) { DestroyIcon(h); }
inline void DeleteMemoryDC(HDC h) { DeleteDC(h); }
inline void DestroyImageList(HIMAGELIST h) { ImageList_Destroy(h); }
inline void FreeIdList(PIDLIST_ABSOLUTE h) { CoTaskMemFree(h); }
inline void CloseKernelHandle(HANDLE h) { CloseHandle(h); }
inline void CloseFind(HANDLE h) {
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
}
inline void CloseChangeNotification(HANDLE h) { FindCloseChangeNotification(h); }

template <class H, auto Close>
struct HandleCloser {
    using pointer = H;
    void operator()(H h) const noexcept {
        if (h) Close(h);
    }
};

template <class H, auto Close>
using UniqueHandleOf = std::unique_ptr<std::remove_pointer_t<H>, HandleCloser<H, Close>>;

using UniqueBrush = UniqueHandleOf<HBRUSH, DeleteGdiObject>;
using UniqueBitmap = UniqueHandleOf<HBITMAP, DeleteGdiObject>;
using UniqueMenu = UniqueHandleOf<HMENU, DestroyMenuHandle>;
using UniqueIcon = UniqueHandleOf<HICON, DestroyIconHandle>;
using UniqueMemoryDC = UniqueHandleOf<HDC, DeleteMemoryDC>;
using UniqueImageList = UniqueHandleOf<HIMAGELIST, DestroyImageList>;
using UniqueIdList = UniqueHandleOf<PIDLIST_ABSOLUTE, FreeIdList>;
using UniqueKernelHandle = UniqueHandleOf<HANDLE, CloseKernelHandle>;
// A folder's change notification (FindFirstChangeNotification); null for none.
using UniqueChangeNotification = UniqueHandleOf<HANDLE, CloseChangeNotification>;

// An object (bitmap, font, brush, pen) selected into a device context for a scope; the object
// it replaced is selected back when the scope ends, before the context goes.
class SelectedObject {
public:
    SelectedObject(HDC DC, HGDIOBJ Object) : dc_(DC), previous_(SelectObject(DC, Object)) {}
    ~SelectedObject() {
        if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A screen device context for the duration of a scope.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ~ScreenDC() { ReleaseDC(nullptr, dc_); }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// BeginPaint and EndPaint around a WM_PAINT handler.
class PaintDC {
public:
    explicit PaintDC(HWND Wnd) : wnd_(Wnd), dc_(BeginPaint(Wnd, &ps_)) {}
    ~PaintDC() { EndPaint(wnd_, &ps_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const { return dc_; }
    // The area to paint.
    const RECT& Area() const { return ps_.rcPaint; }

private:
    HWND wnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// COM on this thread for a scope, in a single-threaded apartment; nests with any earlier
// initialisation and undoes only its own.
class ComScope {
public:
    ComScope() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (initialised_) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool initialised_;
};

// OLE on this thread for a scope (drag and drop needs it), in a single-threaded apartment; nests
// with any earlier initialisation and undoes only its own.
class OleScope {
public:
    OleScope() : initialised_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleScope() {
        if (initialised_) OleUninitialize();
    }
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;
    bool Initialised() const { return initialised_; }

private:
    bool initialised_;
};

// A window registered as an OLE drop target for a scope, with OLE on the thread for as long; the
// registration holds its own reference to the target. Result says whether the window takes
// drops: S_OK, or why not (the OLE initialisation's failure or RegisterDragDrop's, such as
// DRAGDROP_E_ALREADYREGISTERED). Only a registration made here is revoked.
class DropRegistration {
public:
    DropRegistration(HWND Wnd, IDropTarget* Target)
        : wnd_(Wnd), result_(ole_.Initialised() ? RegisterDragDrop(Wnd, Target) : CO_E_NOTINITIALIZED) {}
    ~DropRegistration() {
        if (Registered()) RevokeDragDrop(wnd_);
    }
    DropRegistration(const DropRegistration&) = delete;
    DropRegistration& operator=(const DropRegistration&) = delete;
    HRESULT Result() const { return result_; }
    bool Registered() const { return SUCCEEDED(result_); }

private:
    OleScope ole_;  // first: up before the registration and down after its revocation
    HWND wnd_;
    HRESULT result_;
};

// A COM interface pointer that is released when it goes.
template <class I>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    I* operator->() const { return p_; }
    I* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // The address to receive a new pointer; the old one is released first.
    I** put() {
        Reset();
        return &p_;
    }
    void Reset() {
        if (p_) p_->Release();
        p_ = nullptr;
    }

private:
    I* p_ = nullptr;
};

}  // namespace fw
