// Owning wrappers for the Windows handles that the framework creates.
#pragma once
#include <windows.h>

#include <memory>
#include <type_traits>

namespace fw {

inline void DeleteGdiObject(HGDIOBJ h) { DeleteObject(h); }
inline void DestroyMenuHandle(HMENU h) { DestroyMenu(h); }

template <class H, auto Close>
struct HandleCloser {
    using pointer = H;
    void operator()(H h) const noexcept {
        if (h) Close(h);
    }
};

template <class H, auto Close>
using UniqueHandleOf = std::unique_ptr<std::remove_pointer_t<H>, HandleCloser<H, Close>>;

using UniqueFont = UniqueHandleOf<HFONT, DeleteGdiObject>;
using UniqueBrush = UniqueHandleOf<HBRUSH, DeleteGdiObject>;
using UniqueMenu = UniqueHandleOf<HMENU, DestroyMenuHandle>;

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

}  // namespace fw
